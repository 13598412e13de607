/*
 * Builds a column of text rows over a backdrop and lets a slide behaviour scroll them and report
 * taps. Rows have to be added before show, which takes the scroll range from their total height.
 * Event listeners are attached by show and detached by the tap that closes the list, so it can be
 * shown again.
 */
#include "zel/sounds/SoundPackManagerItemList.h"

#include <algorithm>

#include "zel/displays/ToolSpace.h"

namespace zel {
namespace {

constexpr double BACKDROP_ALPHA = 0.5;
constexpr double SNAP_PITCH = 2;
constexpr double ROW_HEIGHT = 44;
constexpr double FONT_SIZE = 14;
constexpr double LEFT_MARGIN = 4;

constexpr uint32_t ROW_COLOR = 0xFFFFFF;
constexpr uint32_t CURRENT_ROW_COLOR = 0xBBBBFF;
constexpr uint32_t CLOSE_ROW_COLOR = 0xAAAAAA;

uint32_t rowColor(std::string_view text, std::string_view current) {
    // Tested first, so a current text equal to the close text gets the current colour.
    if (text == current) return CURRENT_ROW_COLOR;
    return text == SoundPackManagerItemList::closeText ? CLOSE_ROW_COLOR : ROW_COLOR;
}

}  // namespace

SoundPackManagerItemList::SoundPackManagerItemList(TextBoxPtr fileBox)
    : parentTextField(std::move(fileBox)),
      bg(ToolSpace::addBackdrop(*this, BACKDROP_ALPHA)),
      layer(emplaceChild<GameSprite>()) {
    setName("fileList");
    slide.init(bg, SlideSelectBehavior2::Displays{}, layer, SNAP_PITCH, 0, 0,
               {this, &SoundPackManagerItemList::onClick}, nullptr);
    slide.logging = true;
}

void SoundPackManagerItemList::addItem(std::string_view itemName, std::string_view path) {
    items.push_back({std::string(itemName), std::string(path), addRow(itemName)});
}

void SoundPackManagerItemList::addClose() {
    addRow(closeText);
}

void SoundPackManagerItemList::show(classic::Sprite& listParent, std::string_view cur) {
    // The minimum is the part that does not fit, as a negative number, or 0 when all rows fit.
    slide.min = std::min(0.0, ToolSpace::HEIGHT - cy);
    listParent.addChild(shared_from_this());
    slide.addEventListeners();
    for (const TextBoxPtr& row : displayItems) row->setBackgroundColor(rowColor(row->text(), cur));
}

TextBoxPtr SoundPackManagerItemList::addRow(std::string_view text) {
    const auto row = layer->emplaceChild<TextBox>(
        platform::Rect{0, cy, ToolSpace::WIDTH, ROW_HEIGHT}, FONT_SIZE);
    row->setTextFormat({.align = classic::TextAlign::left, .leftMargin = LEFT_MARGIN});
    row->setLabel(text);
    row->setName(std::string(text));
    row->mouseEnabled = false;
    displayItems.push_back(row);
    // The slide needs the row as well, since onClick compares the tapped item with these boxes.
    // Rows start at 0, 44, 88 and so on.
    slide.displays->push_back(row);
    cy += ROW_HEIGHT;
    return row;
}

void SoundPackManagerItemList::onClick(const SlideSelectBehavior2::Tap& tap) {
    // Leaving the parent may drop the last other reference, and members are still used below.
    const classic::DisplayObjectPtr keptAlive = shared_from_this();
    removeFromParent();
    slide.removeEventListeners();
    // The close row was never put into items, so a tap on it ends the loop without a change.
    for (const ComboItem& item : items) {
        if (item.tbx.get() != tap.item) continue;
        parentTextField->setLabel(item.name);
        return parentTextField->onChange.dispatch(*parentTextField);
    }
}

}  // namespace zel
