#pragma once

#include "platform/classic/Sprite.h"
#include "zel/displays/Placeholder.h"

namespace zel {

// Base of the placeholders that are drawn in a layout. It keeps only the size of that drawing, and
// drops its scale whenever it, or something inside it, is added to a container.
class LayerHolder : public Placeholder<classic::Sprite> {
public:
    LayerHolder();
    explicit LayerHolder(const classic::DisplayObject& drawing);

    int index = 0;
};

}  // namespace zel
