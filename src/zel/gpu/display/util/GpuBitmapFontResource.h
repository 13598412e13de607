#pragma once

#include <vector>

#include "platform/base/BitmapData.h"
#include "zel/gpu/display/util/GpuBitmapFontMetrics.h"

namespace zel {

// A font as it was rendered: a picture for each glyph.
struct GpuBitmapFontResource : GpuBitmapFontMetrics {
    // Trimmed; null for a glyph without pixels.
    std::vector<platform::BitmapDataPtr> bds;
    // The character's box, and the size of the text field, with the glyph alone in it.
    std::vector<platform::Rect> charBoundaries;
    std::vector<platform::Point> sizes;
};

}  // namespace zel
