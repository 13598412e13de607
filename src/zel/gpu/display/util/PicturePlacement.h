#pragma once

#include "platform/base/Geometry.h"

namespace gpu {
class Image;
}

namespace zel {

// Where a symbol shows one of its pictures, in the terms that every kind of import shares.
struct PicturePlacement {
    // The member's registration point in the symbol, and its size before it is rotated.
    platform::Rect member;
    // In radians.
    double rotation = 0;
    // The picture's box inside the member; all zero for a member that is the picture itself.
    platform::Rect picture;

    // Sizes and places the image, with its pivot on the registration point.
    void applyTo(gpu::Image& image) const;
};

}  // namespace zel
