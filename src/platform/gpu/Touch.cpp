/*
 * Leaves the conversion from stage coordinates to the object asked about.
 */
#include "platform/gpu/Touch.h"

#include "platform/gpu/Sprite.h"

namespace gpu {

platform::Point Touch::getLocation(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

}  // namespace gpu
