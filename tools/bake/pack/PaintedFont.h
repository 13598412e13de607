#pragma once

#include "bake/font/FontFace.h"
#include "zel/gpu/display/util/GpuBitmapFontAsset.h"

namespace bake {

// The bitmap font of a painted face at a multiple of its size. Generated fonts are white; this one
// is made straight from the sheet and keeps its colours.
zel::GpuBitmapFontAsset buildPaintedFont(const FontFace& face, int size,
                                         const std::string& fontName);

}  // namespace bake
