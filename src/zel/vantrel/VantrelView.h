#pragma once

#include <cstdint>
#include <optional>

#include "platform/classic/Bitmap.h"
#include "platform/classic/Sprite.h"

namespace zel {

// A house ad on the screen: the picture, fitted into a box and centred, with a close button on its
// top-right corner. It has no backdrop, so a touch beside it reaches the game.
class VantrelView : public classic::Sprite {
public:
    struct Border {
        uint32_t argb = 0;
        int thickness = 1;
    };

    struct CloseButtonLook {
        classic::Color fill;
        classic::Color line;
    };

    VantrelView(std::optional<Border> inBorder, const CloseButtonLook& look);

    void setPicture(const platform::BitmapDataPtr& value) { bitmap->setBitmapData(value); }
    // Both are sizes, in pixels of the screen.
    void layOut(platform::Point target, platform::Point screen);

    classic::SpritePtr picture;
    classic::SpritePtr closeButton;

private:
    platform::Rect fitPicture(platform::Point target, platform::Point screen);

    std::optional<Border> border;
    classic::BitmapPtr borderRectangle;
    classic::BitmapPtr bitmap;
};

}  // namespace zel
