#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/gpu/Texture.h"

namespace platform {
struct Xml;
}

namespace gpu {

// One glyph of a bitmap font. The offsets lead from the pen, at the top of the line, to its corner.
struct BitmapChar {
    int code = 0;
    // A part of the font's texture; 0 by 0 for a glyph without pixels.
    TexturePtr texture;
    double xOffset = 0;
    double yOffset = 0;
    double xAdvance = 0;
    // By the code of the character before this one.
    std::map<int, double> kernings{};

    void addKerning(int codePrevious, double amount) { kernings[codePrevious] = amount; }
    double getKerning(int codePrevious) const;
};

class BitmapFont;
using BitmapFontPtr = std::shared_ptr<BitmapFont>;

// Glyphs on one texture, by UTF-16 code unit.
class BitmapFont {
public:
    // As a text field's font size: the size that the glyphs were drawn at.
    static constexpr double NATIVE_SIZE = -1;

    // From a "font" element in the BMFont layout.
    static BitmapFontPtr fromXml(TexturePtr page, const platform::Xml& root);
    // From what `serialize` wrote; throws platform::DecodeError for anything else.
    static BitmapFontPtr deserialize(TexturePtr page, platform::ByteView bytes);

    // A font without glyphs.
    explicit BitmapFont(TexturePtr page) : texture(std::move(page)) {}

    // Replaces a glyph of the same code.
    BitmapChar& addChar(BitmapChar glyph);
    // Null when the font lacks it.
    const BitmapChar* getChar(int code) const;
    BitmapChar* getChar(int code);

    // Everything but the texture's pixels.
    platform::Bytes serialize() const;

    const TexturePtr texture;
    std::string name;
    // A font that states no size counts as being as large as its lines are high.
    double size = 0;
    double lineHeight = 0;
    double baseline = 0;

private:
    std::map<int, BitmapChar> chars;
};

}  // namespace gpu
