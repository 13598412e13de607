#pragma once

namespace zel {

// How many pixels a glyph moves when it follows a certain character.
struct GpuBitmapFontKerningInfo {
    int codePrevious = 0;
    int kerning = 0;

    bool operator==(const GpuBitmapFontKerningInfo&) const = default;
};

}  // namespace zel
