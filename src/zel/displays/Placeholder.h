#pragma once

#include "platform/classic/Sprite.h"

namespace zel {

// An empty classic sprite that remembers the size of what it stands for.
class Placeholder : public classic::Sprite {
public:
    // In the parent's coordinates; the edges count.
    bool hitTestInitialArea(double hx, double hy) const {
        return hx >= x() && hx <= x() + initialWidth && hy >= y() && hy <= y() + initialHeight;
    }

    double initialWidth = 0;
    double initialHeight = 0;
};

}  // namespace zel
