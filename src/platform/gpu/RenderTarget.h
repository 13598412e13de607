#pragma once

#include <cstdint>
#include <optional>

#include "platform/gpu/Batch.h"

namespace gpu {

// Where a painter sends its work.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    // Whether the colours of vertices are to be multiplied by their alpha.
    virtual bool premultiplied() const = 0;
    virtual void clear(uint32_t rgb) = 0;
    virtual void setClip(const std::optional<platform::Rect>& pixels) = 0;
    virtual void draw(const Batch& batch) = 0;
};

}  // namespace gpu
