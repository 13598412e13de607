#pragma once

#include "platform/gpu/Sprite.h"
#include "zel/displays/Placeholder.h"

namespace zel {

// The empty, untouchable container that a layout member becomes when it is imported as a layer.
class GpuLayer : public Placeholder<gpu::Sprite> {
public:
    explicit GpuLayer(double w = 0, double h = 0) {
        savedWidth = initialWidth = w;
        savedHeight = initialHeight = h;
        setTouchable(false);
    }
};

}  // namespace zel
