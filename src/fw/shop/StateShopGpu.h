#pragma once

#include <array>
#include <memory>

#include "fw/Screen.h"
#include "fw/shop/BirdShelf.h"
#include "fw/shop/DoubleCoinShelf.h"
#include "fw/shop/FreeCoinOffer.h"
#include "fw/shop/NestShelf.h"
#include "fw/shop/StoreTabGpu.h"
#include "fw/shop/StoreTemplates.h"

namespace flitwen {

// The shop: three tabs of rows, on which coins buy birds, nests and room for more double coins.
// Every row is built once, with the screen.
class StateShopGpu : public Screen {
public:
    using enum StoreItemId;

    StateShopGpu();

    // Always on the bird tab.
    void show();
    void hide();
    void onClick(StoreItemGpu& item);

    // How many rows the player could buy now.
    int countPurchasable() const;
    // Redraws the coin counter.
    void updateCoins();

    // Plays a rewarded video if one is ready. The ads report back through the next three.
    void handleBuyFreeCoins();
    void videoMediation_onClose() { freeCoins.restoreMusic(); }
    void earnFreeCoins();
    void updateFreeCoinStoreItems(bool updatePosition = false);

    // Set before `show` by the game-over screen, so that Back leads there this once.
    bool backToGameOver = false;

private:
    StoreTabGpu::Window createWindow();
    void createTabs(const StoreTabGpu::Window& window);
    void wireTabs();
    void openTab(size_t idx);
    void update(double ds) override;
    void onKeyDown(platform::KeyEvent& event) override;
    void handleBack();
    void handleBuyBird(const StoreItemGpu& item);
    void handleBuyNest(const StoreItemGpu& item);
    void handleRaise();

    platform::Member<gpu::Image> btnBackHitArea{*this, "btnBackHitArea"};
    platform::Member<gpu::Image> tapBirds{*this, "tapBirds"};
    platform::Member<gpu::Image> tapNests{*this, "tapNests"};
    platform::Member<gpu::Image> tapDoubleCoins{*this, "tapDoubleCoins"};
    platform::Member<gpu::Image> coinPlaceHolder{*this, "coinPlaceHolder"};
    platform::Member<gpu::DisplayObject> layer{*this, "layer"};
    StoreTemplates templates{*this};
    std::shared_ptr<AmountTile> numericCoin;

    FreeCoinOffer freeCoins{g};
    BirdShelf birds{g};
    NestShelf nests{g};
    DoubleCoinShelf doubleCoins{g};

    std::array<StoreTabGpu, 3> storeTabs;
    StoreTabGpu& storeTabBird = storeTabs[0];
    StoreTabGpu& storeTabNest = storeTabs[1];
    StoreTabGpu& storeTabDoubleCoin = storeTabs[2];
    size_t curIdx = 0;
};

}  // namespace flitwen
