#pragma once

#include "platform/gpu/Quad.h"

namespace zel {

// An invisible rectangle that takes the touches which fall on it.
class GpuInteractiveLayer : public gpu::Quad {
public:
    explicit GpuInteractiveLayer(double w = 2, double h = 2, double left = 0, double top = 0)
        : Quad(w, h) {
        setPosition(left, top);
        setAlpha(0);
    }
};

}  // namespace zel
