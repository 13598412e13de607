#pragma once

#include "platform/gpu/Sprite.h"

namespace zel {

// A container that takes no touches, nor lets its children take any.
class GpuGameSprite : public gpu::Sprite {
public:
    GpuGameSprite() { setTouchable(false); }
};

}  // namespace zel
