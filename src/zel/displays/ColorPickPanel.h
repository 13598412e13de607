#pragma once

#include <memory>

#include "zel/displays/ColorPicker.h"
#include "zel/displays/MultipleBitmap.h"
#include "zel/displays/TextBox.h"

namespace zel {

// A colour field to drag over, a swatch of the colour picked, and OK and Cancel buttons, which the
// panel's owner listens to.
class ColorPickPanel : public classic::Sprite {
public:
    ColorPickPanel();

    const std::shared_ptr<MultipleBitmap> bg;
    const std::shared_ptr<ColorPicker> colorPicker;
    const TextBoxPtr btnOK;
    const TextBoxPtr btnCancel;
    // The swatch: its background is the colour picked.
    const TextBoxPtr color;

private:
    void colorPicker_onMouseDown() { pressed = true; }
    void colorPicker_onMouseUp() { pressed = false; }
    void colorPicker_onMouseMove();

    bool pressed = false;
};

}  // namespace zel
