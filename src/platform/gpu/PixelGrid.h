#pragma once

#include "platform/base/Geometry.h"
#include "platform/gpu/Smoothing.h"

namespace gpu {

// Where an upright quad lands on the pixels of its target, and how a picture is sampled there: one
// rule for drawing and for whatever asks what was drawn.
class PixelGrid {
public:
    PixelGrid() = delete;

    // The pixel edge nearest to a position; exact halves, and a little below, round up.
    static double snap(double position);

    // An upright quad lies on whole pixels, so it stays crisp, leaves no seam beside its
    // neighbours and never samples the picture beside its own in an atlas. `area` is in the
    // coordinates that `m` starts from, and `m` neither turns nor skews. A mirrored quad has a
    // negative width or height.
    static platform::Rect place(const platform::Matrix& m, const platform::Rect& area);

    // The same for a picture of that many texels across and down. A picture magnified within a
    // hair of a whole number of pixels to a texel is drawn at that whole number, so each texel is
    // a whole square of pixels however the layout arrived at its size.
    static platform::Rect place(const platform::Matrix& m, const platform::Rect& area,
                                const platform::Point& texels);

    // How a picture of that many texels that covers those pixels upright is sampled, when `asked`
    // is its smoothing. Where each texel is a whole square of pixels, smoothing would only blur
    // the edges between them, and the picture is drawn texel for texel.
    static Smoothing sampling(const platform::Rect& pixels, const platform::Point& texels,
                              Smoothing asked);
};

}  // namespace gpu
