#pragma once

#include <string_view>
#include <vector>

#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/TextLayout.h"

namespace gpu {

// A text as glyphs of a bitmap font. Lines after the first are left out when they do not fit.
class BitmapText : public TextLayout {
public:
    static bool canShow(const BitmapFont& font, std::u16string_view text);

    // The font must be able to show the text.
    BitmapText(BitmapFontPtr bitmapFont, std::u16string_view text, const TextStyle& style,
               const platform::Rect& fieldBox);

    double baseline() const override;
    void lowerBy(double dy) override;
    void paint(Painter& painter, const PaintState& state, uint32_t rgb) override;

private:
    struct Glyph {
        const Texture* texture;
        platform::Rect area;
    };
    struct Line {
        size_t firstGlyph;
        double width;
    };

    // Adds the glyphs of the text's first line, and takes that line off the text.
    Line addLine(std::u16string_view& text, double top, const TextStyle& style);

    BitmapFontPtr font;
    double scale;
    std::vector<Glyph> glyphs;
};

}  // namespace gpu
