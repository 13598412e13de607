/*
 * Both constructors install the same reset to scale 1, since the one that takes a drawing
 * delegates first.
 */
#include "zel/displays/LayerHolder.h"

namespace zel {

LayerHolder::LayerHolder() {
    className = "LayerHolder";
    mouseEnabled = false;
    onAdded.add([this] { setScale(1); });
}

LayerHolder::LayerHolder(const classic::DisplayObject& drawing) : LayerHolder() {
    initialWidth = drawing.width();
    initialHeight = drawing.height();
}

}  // namespace zel
