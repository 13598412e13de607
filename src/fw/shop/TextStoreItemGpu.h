#pragma once

#include <memory>

#include "fw/shop/StoreItemGpu.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"

namespace flitwen {

class AmountTile;
class StoreTemplates;

// A shop row with an icon, a name, a description and a price. It is made empty, for its shelf to
// fill.
class TextStoreItemGpu : public StoreItemGpu {
public:
    TextStoreItemGpu(StoreItemId kind, const StoreTemplates& templates);

    // Centred in the icon box, at `scale` times the texture's size.
    void setIcon(const gpu::TexturePtr& texture, double scale, gpu::Smoothing smoothing);
    void showPrice(int price);
    void hidePrice();
    // Either the title alone, or the name above a description.
    void showTitle();
    void showNameAnd(std::string_view description);

    gpu::ImagePtr back;
    // The icon, with the art behind and in front of it on upgrade rows that have any.
    gpu::ImagePtr itemBmp0;
    gpu::ImagePtr itemBmp;
    gpu::ImagePtr itemBmp2;
    // Only a box.
    gpu::TextFieldPtr itemIcon;
    gpu::TextFieldPtr itemDesc;
    gpu::TextFieldPtr itemBuy;
    gpu::TextFieldPtr itemTitle;
    gpu::TextFieldPtr itemName;
    gpu::ImagePtr itemEquipped;
    std::shared_ptr<AmountTile> itemNumericPrice;

private:
    void showTexts(bool titleAlone);

    platform::Rect priceBox;
};

}  // namespace flitwen
