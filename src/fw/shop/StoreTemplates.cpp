/*
 * Takes the template members off the screen and makes row parts from them. The members still hold
 * the removed objects, so their textures, sizes and positions stay readable for each copy.
 */
#include "fw/shop/StoreTemplates.h"

#include "app/G.h"
#include "zel/gpu/display/GpuGameImage.h"
#include "zel/gpu/display/util/GpuClone.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"

namespace flitwen {

void StoreTemplates::takeOffScreen() {
    zel::GpuDisplayUtil::dcRemoveChildren(
        screen, {btnRemoveAds, btnRemoveAdsBack, itemIcon, itemDesc, itemBuy, itemTitle, itemName,
                 itemPrice, itemEquipped, upBack, upOver, dcMax, dcHelp, dcMore, btnFreeCoinsBack,
                 btnFreeCoins});
}

std::shared_ptr<TextStoreItemGpu> StoreTemplates::createStoreItem_tbx(StoreItemId kind) const {
    return std::make_shared<TextStoreItemGpu>(kind, *this);
}

gpu::ImagePtr StoreTemplates::copy(const gpu::Image& picture, double rowTop) {
    auto image = std::make_shared<zel::GpuGameImage>(picture.texture(), G::i().DEFAULT_SMOOTHING);
    image->setName(picture.name());
    // Only y is rebased: a picture at 140 in a row whose top is 100 lands at 40, while x stays as
    // in the layout.
    image->setPosition(picture.x(), picture.y() - rowTop);
    // The size is set explicitly because the layout may show the texture scaled.
    image->setWidth(picture.width());
    image->setHeight(picture.height());
    return image;
}

gpu::TextFieldPtr StoreTemplates::copy(const gpu::TextField& field) const {
    gpu::TextFieldPtr clone = zel::GpuClone::clone(field);
    clone->setName(field.name());
    clone->setY(field.y() - textRowTop());
    return clone;
}

}  // namespace flitwen
