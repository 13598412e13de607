/*
 * Builds a text row from copies of the layout's members and offers its shelf a few switches for
 * icon, price and texts. The constructor leaves the icon blank and hides the buy text and the
 * equipped mark. `showTitle` and `showNameAnd` exclude each other, and both go through
 * `showTexts`.
 */
#include "fw/shop/TextStoreItemGpu.h"

#include "app/G.h"
#include "fw/AmountTile.h"
#include "fw/shop/StoreTemplates.h"
#include "zel/gpu/display/GpuGameImage.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"

namespace flitwen {

TextStoreItemGpu::TextStoreItemGpu(StoreItemId kind, const StoreTemplates& templates)
    : StoreItemGpu(kind),
      back(templates.copy(*templates.btnRemoveAdsBack)),
      itemBmp(std::make_shared<zel::GpuGameImage>(G::i().csEmtpyTex, G::i().DEFAULT_SMOOTHING)),
      itemIcon(templates.copy(*templates.itemIcon)),
      itemDesc(templates.copy(*templates.itemDesc)),
      itemBuy(templates.copy(*templates.itemBuy)),
      itemTitle(templates.copy(*templates.itemTitle)),
      itemName(templates.copy(*templates.itemName)),
      itemEquipped(templates.copy(*templates.itemEquipped)),
      itemNumericPrice(std::make_shared<AmountTile>("itemNumericPrice")),
      priceBox(templates.itemPrice->bounds()) {
    back->setName("back");
    itemBmp->setName("itemBmp");
    itemBuy->setVisible(false);
    itemEquipped->setVisible(false);
    itemEquipped->setX(itemEquipped->x() - back->x());
    // The layout's price field isn't copied; just its box is used, moved from layout to row
    // coordinates for the tile to draw in.
    priceBox.y -= templates.btnRemoveAds->y();
    // Children are drawn in this order, so the background must come first or it would cover the
    // rest.
    zel::GpuDisplayUtil::dcAddChildren(
        *this, {back, itemIcon, itemDesc, itemNumericPrice, itemEquipped, itemBmp, itemBuy,
                itemTitle, itemName});
}

void TextStoreItemGpu::setIcon(const gpu::TexturePtr& texture, double scale,
                               gpu::Smoothing smoothing) {
    // The texture, size and scale must be settled before the position, which is worked out from
    // the final width and height. In a box at 10 that is 60 wide, an icon 40 wide goes to 10 + (60
    // - 40) / 2 = 20.
    itemBmp->setTexture(texture);
    itemBmp->readjustSize();
    itemBmp->setScale(scale);
    itemBmp->setSmoothing(smoothing);
    itemBmp->setPosition(itemIcon->x() + (itemIcon->width() - itemBmp->width()) / 2,
                         itemIcon->y() + (itemIcon->height() - itemBmp->height()) / 2);
}

void TextStoreItemGpu::showPrice(int price) {
    // Undoes an earlier `hidePrice`.
    itemNumericPrice->setVisible(true);
    itemNumericPrice->drawCoins(price, priceBox, AmountTile::HALIGN_RIGHT);
}

void TextStoreItemGpu::hidePrice() {
    itemNumericPrice->setVisible(false);
}

void TextStoreItemGpu::showTitle() {
    showTexts(true);
}

void TextStoreItemGpu::showNameAnd(std::string_view description) {
    showTexts(false);
    // The name isn't set here; it shows whatever `itemName` already holds.
    itemDesc->setText(description);
}

void TextStoreItemGpu::showTexts(bool titleAlone) {
    itemTitle->setVisible(titleAlone);
    itemName->setVisible(!titleAlone);
    itemDesc->setVisible(!titleAlone);
}

}  // namespace flitwen
