#include "platform/gpu/TextField.h"

#include <algorithm>
#include <vector>

#include <pango/pango.h>

#include "platform/base/Text.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "platform/gpu/BitmapText.h"
#include "platform/gpu/DeviceText.h"
#include "platform/gpu/Painter.h"

namespace gpu {

using platform::Rect;

namespace {

// A device font that stands in for a bitmap font is this much of its line height, because the
// system's Korean and Japanese lines are taller than their font size.
constexpr double STAND_IN_SIZE_PER_LINE = 0.75;
constexpr double DEFAULT_FONT_SIZE = 12;

constexpr std::string_view ELLIPSIS = "…";

std::unique_ptr<TextLayout> arrangeAsIs(const std::string& text, TextStyle style, const Rect& box) {
    const std::u16string units = platform::toUtf16(text);
    BitmapFontPtr font = BitmapFontRegistry::i().find(style.fontName);
    if (font && BitmapText::canShow(*font, units)) {
        return std::make_unique<BitmapText>(std::move(font), units, style, box);
    }
    if (style.fontSize <= 0) {
        style.fontSize = font ? font->lineHeight * STAND_IN_SIZE_PER_LINE : DEFAULT_FONT_SIZE;
    }
    return std::make_unique<DeviceText>(text, style, box);
}

bool fitsAcross(const TextLayout& layout, const Rect& box) {
    return layout.bounds().width <= box.width;
}

// Byte offsets in the UTF-8 text after each whole character as a reader sees it, but the last.
std::vector<size_t> characterEnds(const std::string& text) {
    const auto count = static_cast<int>(g_utf8_strlen(text.c_str(), -1));
    std::vector<PangoLogAttr> attrs(static_cast<size_t>(count) + 1);
    pango_get_log_attrs(text.c_str(), -1, -1, pango_language_from_string("en-us"), attrs.data(),
                        count + 1);
    std::vector<size_t> ends;
    const char* at = text.c_str();
    for (int index = 1; index < count; ++index) {
        at = g_utf8_next_char(at);
        if (attrs[static_cast<size_t>(index)].is_cursor_position) ends.push_back(at - text.c_str());
    }
    return ends;
}

// The text on one line: as it is, in the smaller face, or cut short in the smaller face.
std::unique_ptr<TextLayout> fitted(const std::string& text, TextStyle style, const Rect& box) {
    style.wordWrap = false;
    std::unique_ptr<TextLayout> layout = arrangeAsIs(text, style, box);
    if (fitsAcross(*layout, box)) return layout;
    const double baseline = layout->baseline();
    style.fontName = style.fit->fontName;
    style.fontSize = style.fit->fontSize;
    // The smaller face stands where the larger one would have stood.
    const auto onBaseline = [&](std::unique_ptr<TextLayout> smaller) {
        smaller->lowerBy(baseline - smaller->baseline());
        return smaller;
    };
    layout = onBaseline(arrangeAsIs(text, style, box));
    if (fitsAcross(*layout, box)) return layout;

    // The longest start that fits with the ellipsis, found by halving: a longer start is never
    // narrower. Malformed bytes are cut as the replacement characters that they show as.
    const std::string shown = platform::toUtf8(platform::toUtf16(text));
    const std::vector<size_t> ends = characterEnds(shown);
    const auto cutAt = [&](size_t count) {
        const size_t end = count == 0 ? 0 : ends[count - 1];
        return arrangeAsIs(platform::concat(std::string_view(shown).substr(0, end), ELLIPSIS),
                           style, box);
    };
    size_t fits = 0;
    size_t tooWide = ends.size() + 1;
    while (tooWide - fits > 1) {
        const size_t middle = (fits + tooWide) / 2;
        (fitsAcross(*cutAt(middle), box) ? fits : tooWide) = middle;
    }
    return onBaseline(cutAt(fits));
}

std::unique_ptr<TextLayout> arrange(const std::string& text, const TextStyle& style,
                                    const Rect& box) {
    if (style.fit && style.autoSize == AutoSize::none) return fitted(text, style, box);
    return arrangeAsIs(text, style, box);
}

void paintBorder(Painter& painter, const PaintState& state, const Rect& box, uint32_t rgb) {
    painter.fill(state, {0, 0, box.width, 1}, rgb);
    painter.fill(state, {0, box.height - 1, box.width, 1}, rgb);
    painter.fill(state, {0, 1, 1, box.height - 2}, rgb);
    painter.fill(state, {box.width - 1, 1, 1, box.height - 2}, rgb);
}

}  // namespace

TextField::TextField(double boxWidth, double boxHeight, std::string_view initialText,
                     std::string_view font, double size, uint32_t rgb, bool isBold)
    : text_(initialText),
      style{.fontName = std::string(font), .fontSize = size, .color = rgb, .bold = isBold},
      box{0, 0, boxWidth, boxHeight} {}

TextField::~TextField() = default;

std::shared_ptr<TextField> TextField::clone() const {
    auto copy = std::make_shared<TextField>(box.width, box.height, text_);
    copy->style = style;
    copy->border_ = border_;
    copy->backgroundColor_ = backgroundColor_;
    copy->setName(name());
    copy->setPosition(x(), y());
    copy->setScaleX(scaleX());
    copy->setScaleY(scaleY());
    copy->setPivotX(pivotX());
    copy->setPivotY(pivotY());
    copy->setRotation(rotation());
    copy->setAlpha(alpha());
    copy->setVisible(visible());
    copy->setBlendMode(blendMode());
    copy->setTouchable(touchable());
    return copy;
}

void TextField::redraw() {
    currentLayout();
}

Rect TextField::contentBounds(const platform::Matrix& transform) const {
    return transform.apply(shownBox());
}

void TextField::paint(Painter& painter, const PaintState& state) {
    const Rect shown = shownBox();
    // Checked first, so that rows scrolled out of sight are never laid out.
    if (!painter.reaches(state.transform.apply(shown))) return;

    if (const uint32_t opacity = backgroundColor_ & 0xFF) {
        PaintState faded = state;
        faded.alpha *= opacity / 255.0;
        painter.fill(faded, shown, backgroundColor_ >> 8);
    }
    if (!text_.empty()) currentLayout().paint(painter, state, style.color);
    if (border_) paintBorder(painter, state, shown, style.color);
}

TextLayout& TextField::currentLayout() const {
    if (stale) layout = arrange(text_, style, box);
    stale = false;
    return *layout;
}

Rect TextField::shownBox() const {
    return style.autoSize == AutoSize::none ? box : currentLayout().box();
}

}  // namespace gpu
