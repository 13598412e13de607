/*
 * Builds the free-coin row from a copy of the layout's background and a tile that draws the
 * amount, both placed relative to the row's own top.
 */
#include "fw/shop/SimpleNumericStoreItemGpu.h"

#include "fw/AmountTile.h"
#include "fw/shop/StoreTemplates.h"

namespace flitwen {
namespace {

constexpr int NO_PRICE = -1;

}  // namespace

SimpleNumericStoreItemGpu::SimpleNumericStoreItemGpu(const StoreTemplates& templates)
    : StoreItemGpu(StoreItemId::STORE_ITEM_ID_FREE_COINS),
      amountBox(templates.btnFreeCoins->bounds()) {
    const double rowTop = templates.btnFreeCoinsBack->y();
    setName("freeCoins");
    tag = NO_PRICE;
    itemBmp = StoreTemplates::copy(*templates.btnFreeCoinsBack, rowTop);
    itemBmp->setName("itemBmp");
    addChild(itemBmp);
    itemNumericPrice = emplaceChild<AmountTile>("itemNumericPrice");
    // The box was read in layout coordinates; with the background at 100, a box at 130 moves to 30
    // within the row.
    amountBox.y -= rowTop;
}

void SimpleNumericStoreItemGpu::showAmount(int coins) {
    itemNumericPrice->drawCoins(coins, amountBox, AmountTile::HALIGN_CENTER);
}

}  // namespace flitwen
