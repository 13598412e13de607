#pragma once

#include "fw/shop/TextStoreItemGpu.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"

namespace flitwen {

// The members of the shop's layout that its rows are made from. They lie where they would in the
// topmost row.
class StoreTemplates {
    // First, since the members below are initialised from it.
    gpu::Sprite& screen;

public:
    // Declares the members on `owner`, whose import then fills them.
    explicit StoreTemplates(gpu::Sprite& owner) : screen(owner) {}

    // Once, after the import.
    void takeOffScreen();
    // An empty text row.
    std::shared_ptr<TextStoreItemGpu> createStoreItem_tbx(StoreItemId kind) const;

    // A copy of a picture in a row whose top lay at `rowTop` in the layout.
    static gpu::ImagePtr copy(const gpu::Image& picture, double rowTop);
    // The same for the members of a text row.
    gpu::ImagePtr copy(const gpu::Image& picture) const { return copy(picture, textRowTop()); }
    gpu::TextFieldPtr copy(const gpu::TextField& field) const;
    double textRowTop() const { return btnRemoveAdsBack->y(); }

    // Its top is the top of the lists, and its height the step that they snap to.
    platform::Member<gpu::TextField> btnRemoveAds{screen, "btnRemoveAds"};

    // A text row: its background, and what lies on it.
    platform::Member<gpu::Image> btnRemoveAdsBack{screen, "btnRemoveAdsBack"};
    platform::Member<gpu::TextField> itemIcon{screen, "itemIcon"};
    platform::Member<gpu::TextField> itemDesc{screen, "itemDesc"};
    platform::Member<gpu::TextField> itemBuy{screen, "itemBuy"};
    platform::Member<gpu::TextField> itemTitle{screen, "itemTitle"};
    platform::Member<gpu::TextField> itemName{screen, "itemName"};
    platform::Member<gpu::TextField> itemPrice{screen, "itemPrice"};
    platform::Member<gpu::Image> itemEquipped{screen, "itemEquipped"};
    // Behind and in front of the icon of an upgrade.
    platform::Member<gpu::Image> upBack{screen, "upBack"};
    platform::Member<gpu::Image> upOver{screen, "upOver"};
    // The icons of the double-coin rows, which move into them; the last has no row.
    platform::Member<gpu::Image> dcMax{screen, "dcMax"};
    platform::Member<gpu::Image> dcHelp{screen, "dcHelp"};
    platform::Member<gpu::Image> dcMore{screen, "dcMore"};

    // A free-coin row: its background, and the box of its amount.
    platform::Member<gpu::Image> btnFreeCoinsBack{screen, "btnFreeCoinsBack"};
    platform::Member<gpu::TextField> btnFreeCoins{screen, "btnFreeCoins"};
};

}  // namespace flitwen
