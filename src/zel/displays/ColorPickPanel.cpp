/*
 * Lays out the panel and turns a drag over the field into the swatch's background. Pressing sets a
 * flag, releasing or leaving clears it, and a move repaints the swatch only while it is set.
 */
#include "zel/displays/ColorPickPanel.h"

#include "zel/displays/ToolSpace.h"

namespace zel {
namespace {

constexpr double BACKDROP_ALPHA = 0.8;
constexpr double FIELD_SIDE = ToolSpace::WIDTH;
constexpr platform::Rect OK_BOX{0, 330, 160, 60};
constexpr platform::Rect CANCEL_BOX{160, 330, 160, 60};
constexpr platform::Rect SWATCH_BOX{0, 390, 320, 90};
constexpr double FONT_SIZE = 24;

}  // namespace

// Members are built in the order the header declares them, each joining the panel as it is built,
// so the backdrop has to stay first there to lie beneath the rest.
ColorPickPanel::ColorPickPanel()
    : bg(ToolSpace::addBackdrop(*this, BACKDROP_ALPHA)),
      colorPicker(emplaceChild<ColorPicker>()),
      btnOK(emplaceChild<TextBox>(OK_BOX, FONT_SIZE, "확인")),
      btnCancel(emplaceChild<TextBox>(CANCEL_BOX, FONT_SIZE, "취소")),
      color(emplaceChild<TextBox>(SWATCH_BOX, FONT_SIZE)) {
    setName("colorPickPanel");
    colorPicker->setName("colorPicker");
    btnOK->setName("btnOK");
    btnCancel->setName("btnCancel");
    color->setName("color");

    colorPicker->setWidth(FIELD_SIDE);
    colorPicker->setHeight(FIELD_SIDE);
    colorPicker->onMouseDown.add({this, &ColorPickPanel::colorPicker_onMouseDown});
    colorPicker->onMouseUp.add({this, &ColorPickPanel::colorPicker_onMouseUp});
    // Leaving the field ends the drag, so coming back needs a new press.
    colorPicker->onMouseOut.add({this, &ColorPickPanel::colorPicker_onMouseUp});
    colorPicker->onMouseMove.add({this, &ColorPickPanel::colorPicker_onMouseMove});
}

void ColorPickPanel::colorPicker_onMouseMove() {
    if (pressed) color->setBackgroundColor(static_cast<uint32_t>(colorPicker->color().rgb()));
}

}  // namespace zel
