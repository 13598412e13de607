#pragma once

#include "platform/gpu/Touch.h"

namespace gpu {

// A touch on its way from the object that it began on, through every ancestor, to the stage.
class TouchEvent {
public:
    explicit TouchEvent(const Touch& what) : touch(what) {}

    // The other listeners of the current object still get the event; its ancestors do not.
    void stopPropagation() { stopped = true; }
    // Nobody else gets the event.
    void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }

    Touch touch;
    // The object that was touched, and the one whose listeners are being called.
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;

private:
    friend class DisplayObject;
    bool stopped = false;
    bool stoppedAtOnce = false;
};

}  // namespace gpu
