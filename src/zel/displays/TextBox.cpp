/*
 * Fits the text to the box, first through `setLabel` and again on each change. The constructor
 * sets the box and the format before the label, because `fitText` reads both.
 */
#include "zel/displays/TextBox.h"

#include <algorithm>

namespace zel {
namespace {

// Kept free between the text and each side of the box.
constexpr double PADDING = 3;

}  // namespace

TextBox::TextBox(const platform::Rect& box, double fontSize, std::string_view label)
    : largestFontSize(fontSize) {
    setPosition(box.x, box.y);
    setSize(box.width, box.height);
    setBorder(true);
    setBackground(true);
    setCentersVertically(true);
    setTextFormat({.size = fontSize, .align = classic::TextAlign::center});
    setLabel(label);
    onChange.add({this, &TextBox::fitText});
}

void TextBox::setLabel(std::string_view label) {
    setText(label);
    fitText();
}

void TextBox::fitText() {
    classic::TextFormat fitted = textFormat();
    // Starts again from the largest size, so that shortened text can grow back.
    fitted.size = largestFontSize;
    const double needed = classic::TextLayout(text(), fitted).lines().front().width;
    const double room = paintedArea().width - fitted.leftMargin - 2 * PADDING;
    // At size 20, text 200 wide with room for 100 gets size 10.
    if (needed > room) fitted.size = std::max(1.0, largestFontSize * room / needed);
    setTextFormat(fitted);
}

}  // namespace zel
