#pragma once

#include "platform/classic/DisplayObject.h"
#include "platform/classic/MouseEvent.h"

namespace classic {

// A display object that takes the pointer and keys. What one of these takes never reaches the GPU
// scene, whether or not anybody listens.
class InteractiveObject : public DisplayObject {
public:
    using MouseEvents = platform::Event<MouseEvent&>;

    // When off, the pointer passes through to whatever lies beneath.
    bool mouseEnabled = true;
    // While such an object shows, the topmost one gets every key that no input field takes.
    bool swallowsKeys = false;

    MouseEvents onMouseDown;
    MouseEvents onMouseMove;
    MouseEvents onMouseUp;
    MouseEvents onMouseOut;
    // Down and up on the same object.
    MouseEvents onClick;
    // The code of a swallowed key.
    platform::Event<int> onKeyDown;
};

}  // namespace classic
