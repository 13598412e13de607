#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "zel/gpu/display/util/GpuBitmapFontKerningInfo.h"

namespace zel {

// What a generated font knows apart from its pixels. Each list has one element for each glyph.
struct GpuBitmapFontMetrics {
    std::string fontName;
    int size = 0;
    double lineHeight = 0;
    // UTF-16 code units.
    std::vector<int> codes;
    std::vector<std::string> letters;
    // From the pen, at the top of the line, to the glyph picture's top-left corner.
    std::vector<platform::Point> offsets;
    std::vector<int> xAdvances;
    std::vector<std::vector<GpuBitmapFontKerningInfo>> kernings;
};

}  // namespace zel
