/*
 * Enlarges each glyph of a painted face by a whole factor, collects the results in parallel lists,
 * one entry per glyph, and has the generator lay them out as a font asset.
 */
#include "bake/pack/PaintedFont.h"

#include <stdexcept>

#include "bake/art/PixelArt.h"
#include "platform/base/Text.h"
#include "zel/gpu/display/util/GpuBitmapFontGenerator.h"

namespace bake {

zel::GpuBitmapFontAsset buildPaintedFont(const FontFace& face, int size,
                                         const std::string& fontName) {
    // The size should be a whole multiple of the face's: 24 over a face of 8 gives 3, while 20
    // would be cut down to 2.
    const int factor = size / face.size;
    zel::GpuBitmapFontResource resource;
    resource.fontName = fontName;
    resource.size = size;
    resource.lineHeight = face.lineHeight * factor;
    for (const auto& [letter, glyph] : face.glyphs) {
        resource.codes.push_back(letter);
        resource.letters.push_back(platform::toUtf8({&letter, 1}));
        // A glyph without pixels still takes a null entry, to keep the lists in step.
        resource.bds.push_back(glyph.pixels ? magnify(*glyph.pixels, factor) : nullptr);
        resource.xAdvances.push_back(glyph.advance * factor);
    }
    resource.offsets.resize(face.glyphs.size());
    resource.kernings.resize(face.glyphs.size());

    auto asset = zel::GpuBitmapFontGenerator::generateAssetFromResource(resource);
    if (!asset) throw std::runtime_error("font \"" + fontName + "\" is too large for one page");
    return std::move(*asset);
}

}  // namespace bake
