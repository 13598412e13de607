/*
 * Builds bitmap fonts from BMFont XML or from a compact byte form, and writes that byte form. Both
 * ways of reading cut each glyph's region out of the font's page and store the glyph through
 * addChar. The byte form has no field names, so readChar and writeChar must handle the same fields
 * in the same order.
 */
#include "platform/gpu/BitmapFont.h"

#include <stdexcept>
#include <utility>

#include "platform/codec/Xml.h"

namespace gpu {

using platform::Rect;
using platform::Xml;

namespace {

// The serialised form: this mark, the name, size, line height and baseline, and the glyphs behind
// their count. A glyph is its code, region, offsets and advance, and its kernings behind their
// count.
constexpr std::string_view MARK = "FBY1";

// A missing list gives an empty vector, so a font without kernings needs no special case.
std::vector<const Xml*> entries(const Xml& root, std::string_view list, std::string_view entry) {
    const Xml* holder = root.child(list);
    return holder ? holder->childrenNamed(entry) : std::vector<const Xml*>();
}

BitmapChar readChar(platform::ByteReader& in, const Texture& page) {
    const int code = in.readI32();
    // The braces matter: they make the reads run from left to right, as the byte order demands.
    // Arguments in a parenthesised call could be read in another order. The glyph below relies on
    // the same rule.
    const Rect region{in.readDouble(), in.readDouble(), in.readDouble(), in.readDouble()};
    BitmapChar glyph{code, Texture::fromTexture(page, region), in.readDouble(), in.readDouble(),
                     in.readDouble()};
    // A count of zero or less reads no kernings.
    for (int left = in.readI32(); left > 0; --left) {
        const int codePrevious = in.readI32();
        glyph.addKerning(codePrevious, in.readDouble());
    }
    return glyph;
}

void writeChar(platform::ByteWriter& out, const BitmapChar& glyph, const Texture& page) {
    const Rect& region = glyph.texture->region();
    out.writeI32(glyph.code);
    // Regions are stored relative to the page, which may itself be a part of a larger texture. A
    // glyph at x = 130 on a page that begins at x = 100 is written as 30, and readChar hands that
    // 30 to fromTexture together with the page.
    for (const double number :
         {region.x - page.region().x, region.y - page.region().y, region.width, region.height,
          glyph.xOffset, glyph.yOffset, glyph.xAdvance}) {
        out.writeDouble(number);
    }
    out.writeI32(static_cast<int32_t>(glyph.kernings.size()));
    for (const auto& [codePrevious, amount] : glyph.kernings) {
        out.writeI32(codePrevious);
        out.writeDouble(amount);
    }
}

}  // namespace

double BitmapChar::getKerning(int codePrevious) const {
    const auto found = kernings.find(codePrevious);
    return found == kernings.end() ? 0 : found->second;
}

BitmapFontPtr BitmapFont::fromXml(TexturePtr page, const Xml& root) {
    auto font = std::make_shared<BitmapFont>(std::move(page));
    if (const Xml* info = root.child("info")) {
        font->name = info->attribute("face");
        font->size = info->number("size");
    }
    if (const Xml* common = root.child("common")) {
        font->lineHeight = common->number("lineHeight");
        font->baseline = common->number("base");
    }
    for (const Xml* entry : entries(root, "chars", "char")) {
        const Rect region{entry->number("x"), entry->number("y"), entry->number("width"),
                          entry->number("height")};
        font->addChar({entry->integer("id"), Texture::fromTexture(*font->texture, region),
                       entry->number("xoffset"), entry->number("yoffset"),
                       entry->number("xadvance")});
    }
    // Runs after the glyphs are in, because a pair is kept with its second character, under the
    // code of the first. A pair whose second glyph is absent is dropped.
    for (const Xml* entry : entries(root, "kernings", "kerning")) {
        BitmapChar* second = font->getChar(entry->integer("second"));
        if (second) second->addKerning(entry->integer("first"), entry->number("amount"));
    }
    return font;
}

BitmapFontPtr BitmapFont::deserialize(TexturePtr page, platform::ByteView bytes) {
    platform::ByteReader in(bytes);
    if (platform::asText(in.readBytes(MARK.size())) != MARK) {
        throw platform::DecodeError("not a serialised font");
    }
    auto font = std::make_shared<BitmapFont>(std::move(page));
    font->name = in.readUtf();
    font->size = in.readDouble();
    font->lineHeight = in.readDouble();
    font->baseline = in.readDouble();
    // An std::out_of_range raised while the glyphs are read leaves as a DecodeError with the same
    // message, so a caller has one type to catch for it and for a wrong mark.
    try {
        for (int left = in.readI32(); left > 0; --left) font->addChar(readChar(in, *font->texture));
    } catch (const std::out_of_range& error) {
        throw platform::DecodeError(error.what());
    }
    return font;
}

BitmapChar& BitmapFont::addChar(BitmapChar glyph) {
    // An empty region stands in for a missing texture, so that writeChar and text drawing can
    // follow the pointer without a check.
    if (!glyph.texture) glyph.texture = Texture::fromTexture(*texture, {});
    const int code = glyph.code;
    // The reference outlives later additions, since a map does not move its entries; adding the
    // same code again overwrites the glyph behind it, kernings included.
    return chars[code] = std::move(glyph);
}

const BitmapChar* BitmapFont::getChar(int code) const {
    const auto found = chars.find(code);
    return found == chars.end() ? nullptr : &found->second;
}

BitmapChar* BitmapFont::getChar(int code) {
    // Reuses the const lookup. The cast is allowed because this overload is called on a font that
    // is not const.
    return const_cast<BitmapChar*>(std::as_const(*this).getChar(code));
}

platform::Bytes BitmapFont::serialize() const {
    platform::Bytes bytes;
    platform::ByteWriter out(bytes);
    out.writeBytes(platform::asBytes(MARK));
    out.writeUtf(name);
    for (const double number : {size, lineHeight, baseline}) out.writeDouble(number);
    out.writeI32(static_cast<int32_t>(chars.size()));
    // The map runs in ascending order of code, so the order of adding does not affect the bytes.
    for (const auto& [code, glyph] : chars) writeChar(out, glyph, *texture);
    return bytes;
}

}  // namespace gpu
