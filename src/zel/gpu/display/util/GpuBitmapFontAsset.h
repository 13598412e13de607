#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/BitmapData.h"
#include "platform/codec/Xml.h"
#include "zel/gpu/display/util/GpuBitmapFontMetrics.h"

namespace zel {

// A font with its glyphs packed onto one page.
struct GpuBitmapFontAsset : GpuBitmapFontMetrics {
    // The description in the BMFont layout. The page's file is named after the font by default.
    platform::Xml createXML(const std::optional<std::string>& fileName = std::nullopt) const;

    platform::BitmapDataPtr bd;
    // All zero for a glyph without pixels.
    std::vector<platform::Rect> rects;
};

}  // namespace zel
