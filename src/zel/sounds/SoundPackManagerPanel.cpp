/*
 * Lays out one page of the tuning table from top to bottom, as header rows and rows of three
 * boxes. Boxes are placed at the page's cy, which moves down by dy after each row.
 */
#include "zel/sounds/SoundPackManagerPanel.h"

namespace zel {
namespace {

struct Column {
    double left;
    double width;
    double fontSize;
};

constexpr Column HEADER{.left = 10, .width = 300, .fontSize = 16};
// The columns span 10 to 100, 107 to 267 and 275 to 310, so a row ends where the header does.
constexpr Column LABEL{.left = 10, .width = 90, .fontSize = 13};
constexpr Column FILE_BOX{.left = 107, .width = 160, .fontSize = 14};
constexpr Column VOLUME_BOX{.left = 275, .width = 35, .fontSize = 14};

constexpr uint32_t CAPTION_TEXT_COLOR = 0xFFFFFF;
constexpr uint32_t LABEL_COLOR = 0x3A4058;
constexpr uint32_t HEADER_COLOR = 0x181C2C;

TextBoxPtr addBox(SoundPackManagerPanel& page, const Column& column) {
    return page.emplaceChild<TextBox>(platform::Rect{column.left, page.cy, column.width, page.dy},
                                      column.fontSize);
}

TextBoxPtr addCaption(SoundPackManagerPanel& page, const Column& column, uint32_t color) {
    const TextBoxPtr caption = addBox(page, column);
    // Starts from the box's own format, so only the colour changes.
    classic::TextFormat format = caption->textFormat();
    format.color = CAPTION_TEXT_COLOR;
    caption->setTextFormat(format);
    caption->setBackgroundColor(color);
    return caption;
}

}  // namespace

void SoundPackManagerPanel::addLine() {
    listLabels.push_back(addCaption(*this, LABEL, LABEL_COLOR));
    listCombos.push_back(addBox(*this, FILE_BOX));
    listTbx.push_back(addBox(*this, VOLUME_BOX));
    lastTbx()->editable = true;
    cy += dy;
}

void SoundPackManagerPanel::addLabel(std::string_view txt) {
    // Headers share listLabels with the rows, so after one header the first row has label index 1
    // but file box index 0.
    listLabels.push_back(addCaption(*this, HEADER, HEADER_COLOR));
    lastLabel()->setLabel(txt);
    lastLabel()->mouseEnabled = false;
    cy += dy;
}

}  // namespace zel
