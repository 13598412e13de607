#pragma once

#include "platform/classic/Sprite.h"
#include "zel/displays/PaletteColor.h"

namespace zel {

// A field of every hue from left to right, which fades to white at the top and to black at the
// bottom. It stretches to whatever width and height it is given.
class ColorPicker : public classic::Sprite {
public:
    ColorPicker();

    // The colour under the pointer; black while the pointer is outside.
    PaletteColor color() const;
};

}  // namespace zel
