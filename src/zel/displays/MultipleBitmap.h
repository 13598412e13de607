#pragma once

#include <vector>

#include "platform/classic/Bitmap.h"
#include "platform/classic/Sprite.h"

namespace zel {

// A classic sprite of several pictures, added in one chain of calls.
class MultipleBitmap : public classic::Sprite {
public:
    // The arguments of `add`.
    struct Entry {
        platform::BitmapDataPtr bitmapData;
        double x = 0;
        double y = 0;
        double width = platform::NOT_A_NUMBER;
        double height = platform::NOT_A_NUMBER;
        classic::PixelSnapping pixelSnapping = classic::PixelSnapping::automatic;
        bool smoothing = false;
        double alpha = 1;
    };

    explicit MultipleBitmap(bool enableMouse = true);

    // A side that is not a number is the picture's own.
    MultipleBitmap& add(platform::BitmapDataPtr bitmapData, double left = 0, double top = 0,
                        double w = platform::NOT_A_NUMBER, double h = platform::NOT_A_NUMBER,
                        classic::PixelSnapping pixelSnapping = classic::PixelSnapping::automatic,
                        bool smoothing = false, double opacity = 1);
    MultipleBitmap& addMultiple(const std::vector<Entry>& entries);

    std::vector<classic::BitmapPtr> bmps;
};

}  // namespace zel
