#pragma once

#include "platform/gpu/Sprite.h"

namespace zel {

// The empty, untouchable container that a layout member becomes when it is imported as a layer.
class GpuLayer : public gpu::Sprite {
public:
    explicit GpuLayer(double w = 0, double h = 0) : initialWidth(w), initialHeight(h) {
        savedWidth = w;
        savedHeight = h;
        setTouchable(false);
    }

    // In the parent's coordinates; the edges count.
    bool hitTestInitialArea(double hx, double hy) const {
        return hx >= x() && hx <= x() + initialWidth && hy >= y() && hy <= y() + initialHeight;
    }

    // The member's size in the layout, whatever the layer holds later.
    double initialWidth;
    double initialHeight;
};

}  // namespace zel
