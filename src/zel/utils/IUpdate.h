#pragma once

#include "platform/base/Trackable.h"

namespace zel {

// Something that moves on once a frame; `ds` is the frame's elapsed seconds.
class IUpdate : public virtual platform::Trackable {
public:
    virtual void update(double ds) = 0;
};

}  // namespace zel
