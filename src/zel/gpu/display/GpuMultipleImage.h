#pragma once

#include <optional>
#include <vector>

#include "platform/gpu/Image.h"

namespace zel {

// A container that is filled with images in one chain of calls.
class GpuMultipleImage : public gpu::Sprite {
public:
    explicit GpuMultipleImage(bool isTouchable = true) { setTouchable(isTouchable); }

    // A side that is not given is the texture's.
    GpuMultipleImage& add(gpu::TexturePtr bd, double left = 0, double top = 0,
                          std::optional<double> w = std::nullopt,
                          std::optional<double> h = std::nullopt,
                          gpu::Smoothing smoothing = gpu::Smoothing::bilinear, double opacity = 1,
                          bool isTouchable = false);

    std::vector<gpu::ImagePtr> bmps;
};

}  // namespace zel
