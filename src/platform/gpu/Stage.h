#pragma once

#include <cstdint>

#include "platform/gpu/Sprite.h"

namespace platform {
class BitmapData;
}

namespace gpu {

// The top of the GPU display tree, in device pixels. A touch that hits nothing else hits the stage.
class Stage : public Sprite {
public:
    Stage(double width, double height) : area{0, 0, width, height} {}

    // Replaces the bitmap's pixels by the stage as it shows now, scaled. Without a window, there is
    // only the stage's colour to draw.
    void drawToBitmapData(platform::BitmapData& destination, double factorX = 1,
                          double factorY = 1);

    // Clears the render target and draws the stage into `target`, with a margin around it.
    void drawInto(Painter& painter, const platform::Rect& target, uint32_t marginColor = 0);

    // The background, as RGB.
    uint32_t color = 0;

protected:
    DisplayObject* hitContent(platform::Point local, bool forTouch) override;

private:
    platform::Rect area;
};

}  // namespace gpu
