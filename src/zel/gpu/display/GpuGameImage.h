#pragma once

#include "platform/gpu/Image.h"

namespace zel {

// An image that takes no touches.
class GpuGameImage : public gpu::Image {
public:
    GpuGameImage(gpu::TexturePtr picture, gpu::Smoothing mode) : Image(std::move(picture)) {
        setTouchable(false);
        setSmoothing(mode);
    }
};

}  // namespace zel
