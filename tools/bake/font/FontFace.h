#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/BitmapData.h"

namespace bake {

class ArtLibrary;

// A pixel typeface cut from its glyph sheet; assets/layouts/README.md describes the source.
// Lengths are in pixels of the sheet.
struct FontFace {
    struct Glyph {
        // As tall as a line and as wide as its ink; null for the space.
        platform::BitmapDataPtr pixels;
        int advance = 0;
    };

    static FontFace load(const std::filesystem::path& file, const ArtLibrary& art);

    std::string fileStem;
    std::string name;
    int size = 0;
    int lineHeight = 0;
    int baseline = 0;
    bool painted = false;
    std::string alphabet;
    std::map<char16_t, Glyph> glyphs;
};

}  // namespace bake
