#pragma once

#include "platform/gpu/Image.h"

namespace zel {

// A picture whose corners keep their size, and whose edges their thickness, however its container
// is scaled.
class GpuNineSliceImage : public gpu::Image {
public:
    // Takes the picture and the place of an upright image. The grid is in the container's
    // coordinates.
    GpuNineSliceImage(const gpu::Image& original, const platform::Rect& scale9Grid);

    void paint(gpu::Painter& painter, const gpu::PaintState& state) override;

private:
    platform::Rect grid;
};

}  // namespace zel
