/*
 * Writes a packed font as an XML tree. createXML fills the header elements from the metrics and
 * the page bitmap, then appends the character and kerning lists. The two helpers build those by
 * walking the font's parallel lists with one glyph index. The page's pixels are not written, only
 * its size and file name.
 */
#include "zel/gpu/display/util/GpuBitmapFontAsset.h"

#include "platform/codec/PercentEncoding.h"

namespace zel {

using platform::Xml;

namespace {

Xml describeChars(const GpuBitmapFontAsset& font) {
    Xml chars("chars");
    chars.set("count", font.codes.size());
    for (size_t i = 0; i < font.codes.size(); ++i) {
        // The length of codes sets the count, and at() throws std::out_of_range if another list is
        // shorter.
        const platform::Rect& rect = font.rects.at(i);
        Xml& glyph = chars.add("char").set("id", font.codes[i]);
        glyph.set("x", rect.x).set("y", rect.y).set("width", rect.width).set("height", rect.height);
        glyph.set("xoffset", font.offsets.at(i).x).set("yoffset", font.offsets.at(i).y);
        glyph.set("xadvance", font.xAdvances.at(i)).set("page", 0).set("chnl", 0);
        glyph.set("letters", platform::percentEscape(font.letters.at(i)));
    }
    return chars;
}

Xml describeKernings(const GpuBitmapFontAsset& font) {
    Xml pairs("kernings");
    for (size_t i = 0; i < font.codes.size(); ++i) {
        // Pairs are stored with the glyph that moves, so the outer index gives "second": {65, -2}
        // held by the glyph of code 86 becomes first 65, second 86, amount -2.
        for (const auto& [first, amount] : font.kernings.at(i)) {
            pairs.add("kerning")
                .set("first", first)
                .set("second", font.codes[i])
                .set("amount", amount);
        }
    }
    return pairs.set("count", pairs.children.size());
}

}  // namespace

Xml GpuBitmapFontAsset::createXML(const std::optional<std::string>& fileName) const {
    Xml root("font");
    Xml& info = root.add("info").set("face", fontName).set("size", size);
    info.set("bold", 0).set("italic", 0).set("charset", "").set("unicode", 0).set("stretchH", 100);
    info.set("smooth", 1).set("aa", 1).set("padding", "0,0,0,0").set("spacing", "1,1");

    Xml& common = root.add("common").set("lineHeight", lineHeight).set("base", lineHeight);
    // The page size is read from bd, which must not be null here.
    common.set("scaleW", bd->width()).set("scaleH", bd->height()).set("pages", 1).set("packed", 0);

    root.add("pages").add("page").set("id", 0).set("file", fileName.value_or(fontName + ".png"));
    root.add(describeChars(*this));
    root.add(describeKernings(*this));
    return root;
}

}  // namespace zel
