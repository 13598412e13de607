#pragma once

#include "platform/gpu/Sprite.h"
#include "zel/displays/DisplayTreeUtil.h"

namespace zel {

// What screens do to the members of an imported layout: restack them, and choose which of them
// take touches.
class GpuDisplayUtil : public DisplayTreeUtil<gpu::DisplayObject, gpu::Sprite> {
public:
    static void dobjSetTouchableMultiple(bool value, const Objects& objects);

    // Moves every child of `from` into `to`, and into its member of the child's name. A child named
    // in `layerNames` becomes an empty GpuLayer.
    static void dcImport(gpu::Sprite& from, gpu::Sprite& to,
                         const std::vector<std::string>& layerNames = {}, bool touchable = true,
                         bool ignoreTypeError = false);

    static bool dcHasTouchableChild(const gpu::Sprite& container, bool recursive);
    // Lists the touchable objects inside the container, with the containers on the way to them.
    static void dcLogTouchable(const gpu::Sprite& container);
};

}  // namespace zel
