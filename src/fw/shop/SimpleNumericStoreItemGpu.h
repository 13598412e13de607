#pragma once

#include <memory>

#include "fw/shop/StoreItemGpu.h"
#include "platform/gpu/Image.h"

namespace flitwen {

class AmountTile;
class StoreTemplates;

// The shop row that offers coins for a video: a picture and an amount.
class SimpleNumericStoreItemGpu : public StoreItemGpu {
public:
    explicit SimpleNumericStoreItemGpu(const StoreTemplates& templates);

    void showAmount(int coins);

    gpu::ImagePtr itemBmp;
    std::shared_ptr<AmountTile> itemNumericPrice;

private:
    platform::Rect amountBox;
};

}  // namespace flitwen
