/*
 * Turns rows of letters into textures and bitmaps back into rows, so that a test can state a
 * picture as text. Both directions use the same two tables, in which a letter and its colour share
 * an index, and the tiny font's texture is drawn the same way.
 */
#include "Pictures.h"

#include <algorithm>
#include <array>

#include "platform/codec/Xml.h"

namespace test {
namespace {

constexpr std::string_view LETTERS = "RGBYWK.";
// Sized by LETTERS, so a letter added there without a colour here would get 0 and read back as
// ".".
constexpr std::array<uint32_t, LETTERS.size()> COLORS = {
    0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFFFFFFFF, 0xFF000000, 0};

constexpr std::string_view TINY_FONT = R"(
    <font>
      <info face="Tiny" size="4"/>
      <common lineHeight="3" base="2"/>
      <chars>
        <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="2"/>
        <char id="105" x="0" y="0" width="1" height="1" xoffset="0" yoffset="1" xadvance="2"/>
        <char id="108" x="2" y="0" width="1" height="2" xoffset="0" yoffset="0" xadvance="2"/>
      </chars>
      <kernings><kerning first="105" second="108" amount="-1"/></kernings>
    </font>)";

}  // namespace

gpu::TexturePtr textureOf(const Rows& rows) {
    // The first row sets the width, so there must be one, and no later row may be shorter. An
    // unknown letter makes at() throw.
    auto picture = std::make_shared<platform::BitmapData>(rows[0].size(), rows.size());
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            picture->setPixel32(x, y, COLORS.at(LETTERS.find(rows[y][x])));
        }
    }
    return gpu::Texture::fromBitmapData(picture);
}

Rows rowsOf(const platform::BitmapData& picture) {
    Rows rows(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto found = std::ranges::find(COLORS, picture.getPixel32(x, y));
            rows[y] += found == COLORS.end() ? '?' : LETTERS[found - COLORS.begin()];
        }
    }
    return rows;
}

gpu::BitmapFontPtr tinyFont() {
    return gpu::BitmapFont::fromXml(textureOf({"W.W", "..W"}), platform::Xml::parse(TINY_FONT));
}

}  // namespace test
