#pragma once

#include "platform/classic/Sprite.h"
#include "zel/displays/Placeholder.h"

namespace zel {

// What an import puts in place of a layer member. It lets the pointer through.
class Layer : public Placeholder<classic::Sprite> {
public:
    explicit Layer(double w = 0, double h = 0) {
        className = "Layer";
        initialWidth = w;
        initialHeight = h;
        mouseEnabled = mouseChildren = false;
    }
};

}  // namespace zel
