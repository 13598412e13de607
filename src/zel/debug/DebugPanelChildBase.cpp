#include "zel/debug/DebugPanelChildBase.h"

#include "platform/base/Text.h"

namespace zel {
namespace {

constexpr platform::Rect FIRST_CELL{8, 10, 150, 33};
constexpr double COLUMN_PITCH = 154;
constexpr double LINE_PITCH = 40;
constexpr int COLUMNS = 2;
constexpr double FONT_SIZE = 24;

}  // namespace

DebugButtonHandlerPair& DebugPanelChildBase::addBtn(std::string_view text, const Handler& handler) {
    const TextBoxPtr btn = addCell(text);
    btn->setName(std::string(text));
    btn->onClick.add({this, &DebugPanelChildBase::onClick});
    return DebugButtonHandlerPairs.emplace_back(DebugButtonHandlerPair{btn, nullptr, handler});
}

DebugButtonHandlerPair& DebugPanelChildBase::addBtnAndInput(std::string_view text,
                                                            std::string_view value,
                                                            const Handler& handler) {
    if (columns > 0) startLine();
    DebugButtonHandlerPair& pair = addBtn(text, handler);
    pair.input = addCell(value);
    pair.input->setName(platform::concat(text, "_input"));
    pair.input->editable = true;
    return pair;
}

void DebugPanelChildBase::onClick(classic::MouseEvent& event) {
    for (DebugButtonHandlerPair& pair : DebugButtonHandlerPairs) {
        if (pair.btn.get() == event.currentTarget) return pair.handler(pair);
    }
}

TextBoxPtr DebugPanelChildBase::addCell(std::string_view text) {
    platform::Rect cell = FIRST_CELL;
    cell.x += COLUMN_PITCH * columns;
    cell.y += LINE_PITCH * lines;
    if (++columns == COLUMNS) startLine();
    return emplaceChild<TextBox>(cell, FONT_SIZE, text);
}

void DebugPanelChildBase::startLine() {
    columns = 0;
    ++lines;
}

}  // namespace zel
