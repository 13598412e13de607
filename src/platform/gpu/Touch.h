#pragma once

#include "platform/base/Geometry.h"

namespace gpu {

class DisplayObject;

enum class TouchPhase { hover, began, moved, stationary, ended };

// The one finger, at one moment.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    // In the stage's coordinates.
    platform::Point global;

    // The position in the own coordinates of `space`.
    platform::Point getLocation(const DisplayObject& space) const;
};

}  // namespace gpu
