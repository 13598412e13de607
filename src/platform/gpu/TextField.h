#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextStyle.h"

namespace gpu {

class TextLayout;

// Text in a box. A font name that the BitmapFontRegistry holds draws with that bitmap font; any
// other name, and any text that the bitmap font lacks glyphs for, draws with a device font.
// The text is laid out when it is next drawn or measured, so changes are cheap.
class TextField : public DisplayObject {
public:
    TextField(double boxWidth, double boxHeight, std::string_view initialText,
              std::string_view font = "sans-serif", double size = 12, uint32_t rgb = 0,
              bool isBold = false);
    ~TextField() override;

    // A field like this one in every plain property, without parent or listeners.
    std::shared_ptr<TextField> clone() const;

    const std::string& text() const { return text_; }
    const std::string& fontName() const { return style.fontName; }
    // BitmapFont::NATIVE_SIZE stands for a bitmap font's own size.
    double fontSize() const { return style.fontSize; }
    uint32_t color() const { return style.color; }
    bool bold() const { return style.bold; }
    bool italic() const { return style.italic; }
    bool underline() const { return style.underline; }
    bool kerning() const { return style.kerning; }
    bool wordWrap() const { return style.wordWrap; }
    // Only kept: it is about typing, and a line break in the text always starts a new line.
    bool multiline() const { return style.multiline; }
    double letterSpacing() const { return style.letterSpacing; }
    HAlign hAlign() const { return style.hAlign; }
    VAlign vAlign() const { return style.vAlign; }
    AutoSize autoSize() const { return style.autoSize; }
    const std::optional<TextFit>& fit() const { return style.fit; }
    // A line around the box, in the text's colour.
    bool border() const { return border_; }
    // Red, green, blue and alpha, from the highest byte down; 0 is no background.
    uint32_t backgroundColor() const { return backgroundColor_; }

    void setText(std::string_view value) { restyle(text_, value); }
    void setFontName(std::string_view value) { restyle(style.fontName, value); }
    void setFontSize(double value) { restyle(style.fontSize, value); }
    // Text is laid out in white and tinted, so a new colour costs nothing.
    void setColor(uint32_t rgb) { style.color = rgb; }
    void setBold(bool value) { restyle(style.bold, value); }
    void setItalic(bool value) { restyle(style.italic, value); }
    void setUnderline(bool value) { restyle(style.underline, value); }
    void setKerning(bool value) { restyle(style.kerning, value); }
    void setWordWrap(bool value) { restyle(style.wordWrap, value); }
    void setMultiline(bool value) { restyle(style.multiline, value); }
    void setLetterSpacing(double value) { restyle(style.letterSpacing, value); }
    void setHAlign(HAlign value) { restyle(style.hAlign, value); }
    void setVAlign(VAlign value) { restyle(style.vAlign, value); }
    void setAutoSize(AutoSize value) { restyle(style.autoSize, value); }
    // `text` stays what was set; only what is drawn is fitted.
    void setFit(const std::optional<TextFit>& value) { restyle(style.fit, value); }
    void setBorder(bool value) { border_ = value; }
    void setBackgroundColor(uint32_t rgba) { backgroundColor_ = rgba; }

    // These resize the box; the text keeps its size.
    void setWidth(double value) override { restyle(box.width, value); }
    void setHeight(double value) override { restyle(box.height, value); }

    // Lays the text out now, and not in the frame that first shows it.
    void redraw();

    platform::Rect contentBounds(const platform::Matrix& transform) const override;
    void paint(Painter& painter, const PaintState& state) override;

private:
    template <class Field, class Value>
    void restyle(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        stale = true;
    }
    TextLayout& currentLayout() const;
    platform::Rect shownBox() const;

    std::string text_;
    TextStyle style;
    platform::Rect box;
    bool border_ = false;
    uint32_t backgroundColor_ = 0;
    mutable bool stale = true;
    mutable std::unique_ptr<TextLayout> layout;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace gpu
