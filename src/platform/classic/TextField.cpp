/*
 * Keeps the text as UTF-8 but counts the caret and all edits in UTF-16 units, converting at each
 * step. Typing and deleting both end in `replace`, which changes the text, moves the caret and
 * then tells the listeners. Measuring, placing the caret and painting all read one `TextLayout`,
 * which `layout` builds when there is none.
 */
#include "platform/classic/TextField.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "platform/classic/Canvas.h"
#include "platform/host/Application.h"

namespace classic {

using platform::Rect;

namespace {

constexpr double BORDER_THICKNESS = 1;
constexpr double CARET_WIDTH = 1;

// The code units of the character that starts at `index`, or ends just before it.
size_t lengthAt(std::u16string_view text, size_t index) {
    if (index >= text.size()) return 0;
    // The mask matches both halves of a surrogate pair, 0xD800 to 0xDFFF. A character such as D83D
    // DE00 therefore measures 2 from either end, and the caret never steps between its halves.
    return (text[index] & 0xF800) == 0xD800 ? 2 : 1;
}

size_t lengthBefore(std::u16string_view text, size_t index) {
    return index == 0 ? 0 : lengthAt(text, index - 1);
}

bool allows(std::u16string_view restriction, char16_t unit) {
    for (size_t i = 0; i < restriction.size(); ++i) {
        const char16_t first = restriction[i];
        // In "a-z0", `first` is a and `i` jumps to z, which makes a range; the 0 that follows is a
        // range of one. A hyphen at the very end has nothing after it and stands for itself.
        if (i + 2 < restriction.size() && restriction[i + 1] == u'-') i += 2;
        if (unit >= first && unit <= restriction[i]) return true;
    }
    // An empty restriction allows every character.
    return restriction.empty();
}

}  // namespace

void TextField::setText(std::string_view value) {
    reflow(text_, std::string(value));
    // The caret goes to the end of the new text. Unlike an edit by the user, this does not
    // dispatch `onChange`.
    update(caret, platform::toUtf16(text_).size());
}

void TextField::setSize(double newWidth, double newHeight) {
    setWidth(newWidth);
    setHeight(newHeight);
}

std::optional<Rect> TextField::getCharBoundaries(int index) const {
    return layout().charBox(index);
}

LineMetrics TextField::getLineMetrics(int line) const {
    return layout().lines().at(static_cast<size_t>(line));
}

void TextField::type(std::string_view typed) {
    const std::u16string units = platform::toUtf16(typed);
    const std::u16string restriction = platform::toUtf16(restrict);
    const size_t length = platform::toUtf16(text_).size();

    std::u16string accepted;
    for (size_t i = 0; i < units.size(); i += lengthAt(units, i)) {
        const std::u16string character = units.substr(i, lengthAt(units, i));
        const bool printable = units[i] >= u' ' || (multiline && units[i] == u'\n');
        // The limit counts UTF-16 units, and zero or less means none. With `maxChars` 5 and four
        // units present, a surrogate pair is dropped, yet a plain letter after it still goes in.
        const bool fits = maxChars <= 0 || length + accepted.size() + character.size() <=
                                               static_cast<size_t>(maxChars);
        if (printable && fits && allows(restriction, units[i])) accepted += character;
    }
    replace(caret, caret, accepted);
}

void TextField::pressKey(int keyCode) {
    const std::u16string units = platform::toUtf16(text_);
    // At either end of the text the length is 0, so the position equals the caret and deleting
    // there changes nothing.
    const size_t previous = caret - lengthBefore(units, caret);
    const size_t next = caret + lengthAt(units, caret);
    switch (keyCode) {
        case platform::KeyCode::BACKSPACE: return replace(previous, caret, {});
        case platform::KeyCode::DELETE: return replace(caret, next, {});
        case platform::KeyCode::LEFT: return update(caret, previous);
        case platform::KeyCode::RIGHT: return update(caret, next);
        case platform::KeyCode::ENTER:
        // Going through `type` applies the same rules as for typed text: a single-line field drops
        // the line break, and `maxChars` and `restrict` count.
        case platform::KeyCode::NUMPAD_ENTER: return type("\n");
        default: return;
    }
}

void TextField::placeCaret(platform::Point local) {
    const std::u16string units = platform::toUtf16(text_);
    // A press below the text is treated as one on the last line.
    const double y = std::min(local.y, layout().lines().back().y);
    size_t index = 0;
    for (; index < units.size(); index += lengthAt(units, index)) {
        const auto box = getCharBoundaries(static_cast<int>(index));
        // The nearer edge of a character wins: in a box from x 10 to 20, a press at 14 puts the
        // caret before it and one at 16 goes on to the next. If nothing stops the loop, the caret
        // lands at the end.
        if (box && y < box->bottom() && (local.x < box->center().x || y < box->y)) break;
    }
    update(caret, index);
}

Rect TextField::paintedArea() const {
    // A fixed field paints its set box. An auto-sized one is as high as its text, and as wide too
    // unless it wraps, when it keeps the set width.
    if (!autoSize_) return {0, 0, boxWidth, boxHeight};
    const Rect written = layout().bounds();
    return {0, 0, wordWrap_ ? boxWidth : written.right() + format.rightMargin, written.height};
}

void TextField::paint(Canvas& canvas, const platform::Matrix& transform) const {
    const Rect box = paintedArea();
    if (background_) canvas.fillRect(box, backgroundColor_, transform);
    // A box 40 high with 20 of text lowers the text by 10. Under `autoSize_` both heights are the
    // same and nothing moves.
    const double drop = centersVertically_ ? (box.height - layout().bounds().height) / 2 : 0;
    const platform::Matrix written = platform::Matrix::translation(0, drop).then(transform);
    if (autoSize_) {
        layout().paint(canvas, written);
    } else if (!text_.empty()) {
        // Text may outgrow a fixed box. The clip uses `transform`, not `written`, because the box
        // stays put when the text is lowered.
        const Canvas::Clip clip(canvas, box, transform);
        layout().paint(canvas, written);
    }
    if (caretVisible) canvas.fillRect(caretBox().intersected(box), format.color, written);
    if (!border_) return;

    constexpr double T = BORDER_THICKNESS;
    // The edges lie inside the box: one of 100 by 20 gets its lines at y 0 and 19 and at x 0 and
    // 99.
    for (const Rect& edge : {Rect{0, 0, box.width, T}, Rect{0, box.height - T, box.width, T},
                             Rect{0, 0, T, box.height}, Rect{box.width - T, 0, T, box.height}}) {
        canvas.fillRect(edge, borderColor_, transform);
    }
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        // Only an auto-sized field without wrapping is laid out with no width given, so its lines
        // can run as long as the text.
        const bool boxed = wordWrap_ || !autoSize_;
        layout_.emplace(text_, format, boxed ? std::optional(boxWidth) : std::nullopt, wordWrap_);
    }
    return *layout_;
}

Rect TextField::caretBox() const {
    const int index = static_cast<int>(caret);
    // The caret stands at the left of the character after it, or else at the right of the one
    // before. When neither has a box, as in an empty field, it takes the start of the first line
    // at index 0 and of the last line otherwise.
    if (const auto next = getCharBoundaries(index)) {
        return {next->x, next->y, CARET_WIDTH, next->height};
    }
    if (const auto previous = getCharBoundaries(index - 1)) {
        return {previous->right(), previous->y, CARET_WIDTH, previous->height};
    }
    const LineMetrics& line = caret == 0 ? layout().lines().front() : layout().lines().back();
    return {line.x, line.y, CARET_WIDTH, line.height};
}

void TextField::replace(size_t from, size_t to, std::u16string_view insertion) {
    // An edit that changes nothing, such as Backspace at the start or typing that was wholly
    // refused, must not reach `onChange`.
    if (from == to && insertion.empty()) return;
    reflow(text_, platform::toUtf8(platform::toUtf16(text_).replace(from, to - from, insertion)));
    // The caret is set before the dispatch, so listeners find text and caret in agreement.
    update(caret, from + insertion.size());
    onChange.dispatch(*this);
}

}  // namespace classic
