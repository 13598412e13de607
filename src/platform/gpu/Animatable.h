#pragma once

#include "platform/base/Trackable.h"

namespace gpu {

// Something that a Juggler steps once a frame.
class Animatable : public virtual platform::Trackable {
public:
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace gpu
