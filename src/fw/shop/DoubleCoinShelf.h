#pragma once

#include <array>
#include <memory>
#include <optional>

#include "fw/shop/StoreTabGpu.h"
#include "fw/shop/TextStoreItemGpu.h"

namespace flitwen {

class G;

// The shop's rows about double coins: one raises the most that the player can hold, the other
// opens their explanation.
class DoubleCoinShelf {
public:
    // Of each raise, from a maximum of 5 to one of 10.
    static constexpr std::array doubleCoinPrices{250, 500, 1000, 1500, 3000};

    explicit DoubleCoinShelf(G& registry) : g(registry) {}

    StoreTabGpu::Items createStoreItemsForDoubleCoins(const StoreTemplates& templates);

    bool canRaise() const;
    // Raises the maximum by one if the coins suffice, and tells whether it did.
    bool tapRaise();

private:
    void createRaiseRow(const StoreTemplates& templates);
    std::shared_ptr<TextStoreItemGpu> createHelpRow(const StoreTemplates& templates) const;
    void fillRaiseRow();
    // None once the maximum is at its highest.
    std::optional<int> raisePrice() const;

    G& g;
    std::shared_ptr<TextStoreItemGpu> storeItem_increaseMaxDoubleCoin;
};

}  // namespace flitwen
