/*
 * Lays a text out as scaled glyph rectangles and paints them. The constructor calls addLine
 * repeatedly, which takes one line off the front of the text and stores its glyphs as if the line
 * began at x = 0. Once the widest line and the total height are known, place fixes the text's
 * bounds, and the glyphs are then moved to their aligned positions.
 */
#include "platform/gpu/BitmapText.h"

#include <algorithm>

#include "platform/gpu/Painter.h"

namespace gpu {
namespace {

constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

bool isLineBreak(char16_t unit) {
    return unit == u'\n' || unit == u'\r';
}

// A size of zero or less, such as NATIVE_SIZE, gives a scale of 1. A font drawn at 20 and asked
// for at 30 gives 1.5.
double scaleFor(const BitmapFont& font, double fontSize) {
    const double nativeSize = font.size > 0 ? font.size : font.lineHeight;
    return fontSize > 0 && nativeSize > 0 ? fontSize / nativeSize : 1;
}

}  // namespace

// Line breaks need no glyph because addLine stops at them before its lookup, which dereferences
// the result unchecked.
bool BitmapText::canShow(const BitmapFont& font, std::u16string_view text) {
    return std::ranges::all_of(
        text, [&](char16_t unit) { return isLineBreak(unit) || font.getChar(unit); });
}

BitmapText::BitmapText(BitmapFontPtr bitmapFont, std::u16string_view text, const TextStyle& style,
                       const platform::Rect& fieldBox)
    : TextLayout(style, fieldBox),
      font(std::move(bitmapFont)),
      scale(scaleFor(*font, style.fontSize)) {
    const double lineHeight = font->lineHeight * scale;
    std::vector<Line> lines;
    double width = 0;
    double height = 0;
    // The check comes last, so the first line is laid out even if it is too high. With lines of 20
    // and a limit of 50, lines start at 0 and 20; a third would end at 60 and is left out.
    do {
        lines.push_back(addLine(text, height, style));
        width = std::max(width, lines.back().width);
        height += lineHeight;
    } while (!text.empty() && height + lineHeight <= heightLimit().value_or(UNLIMITED));

    place(width, height);
    // Goes backwards through lines and glyphs together: the glyphs from a line's firstGlyph up to
    // end are its own. Their y already holds the line's top, so only the top of the bounds is
    // added.
    for (size_t end = glyphs.size(); !lines.empty(); lines.pop_back()) {
        const double left = lineStart(lines.back().width);
        for (; end > lines.back().firstGlyph; --end) {
            glyphs[end - 1].area.x += left;
            glyphs[end - 1].area.y += bounds().y;
        }
    }
}

BitmapText::Line BitmapText::addLine(std::u16string_view& text, double top,
                                     const TextStyle& style) {
    Line line{glyphs.size(), 0};
    size_t length = 0;
    size_t lastSpace = text.npos;
    double widthAtLastSpace = 0;
    bool full = false;

    for (; length < text.size() && !isLineBreak(text[length]); ++length) {
        const BitmapChar& glyph = *font->getChar(text[length]);
        double pen = line.width;
        if (length > 0) pen += style.letterSpacing;
        if (length > 0 && style.kerning) pen += glyph.getKerning(text[length - 1]) * scale;
        if (text[length] == u' ') {
            lastSpace = length;
            widthAtLastSpace = line.width;
        }
        const double end = pen + glyph.xAdvance * scale;
        // The first character is accepted however narrow the field is. Every line thus uses up
        // some text, and the constructor's loop ends.
        full = length > 0 && end > wrapWidth().value_or(UNLIMITED);
        if (full) break;

        const Texture& texture = *glyph.texture;
        // Spaces get a glyph too, which keeps glyph and character positions in step for the cut at
        // the last space.
        glyphs.push_back({&texture,
                          {pen + glyph.xOffset * scale, top + glyph.yOffset * scale,
                           texture.width() * scale, texture.height() * scale}});
        line.width = end;
    }

    // Wraps at the last space and swallows it: if the d of "ab cd" does not fit, the line keeps
    // "ab" and "cd" remains. Without a space, the line breaks before the character that did not
    // fit.
    if (full && lastSpace != text.npos) {
        glyphs.resize(line.firstGlyph + lastSpace);
        line.width = widthAtLastSpace;
        length = lastSpace + 1;
    } else if (!full && length < text.size()) {
        // A carriage return with a line feed counts as one break.
        length += text.substr(length).starts_with(u"\r\n") ? 2 : 1;
    }
    text.remove_prefix(length);
    return line;
}

double BitmapText::baseline() const {
    return bounds().y + font->baseline * scale;
}

void BitmapText::lowerBy(double dy) {
    TextLayout::lowerBy(dy);
    for (Glyph& glyph : glyphs) glyph.area.y += dy;
}

void BitmapText::paint(Painter& painter, const PaintState& state, uint32_t rgb) {
    for (const Glyph& glyph : glyphs) {
        painter.draw(state, glyph.area, *glyph.texture, Smoothing::none, rgb);
    }
}

}  // namespace gpu
