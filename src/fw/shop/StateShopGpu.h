#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"

namespace flitwen {

// STUB: only what the shell calls.
class StateShopGpu : public Screen {
public:
    int countPurchasable() { return 0; }
    void videoMediation_onClose() {}
    void earnFreeCoins() {}
    void updateFreeCoinStoreItems(bool) {}
    void handleBuyFreeCoins() {}
    void show() {}
    bool backToGameOver = false;
};

}  // namespace flitwen
