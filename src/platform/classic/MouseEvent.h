#pragma once

namespace classic {

class InteractiveObject;

// What the pointer did. It reaches the object under the pointer first, then that object's
// ancestors.
struct MouseEvent {
    InteractiveObject* target = nullptr;
    // The object whose listener is running.
    InteractiveObject* currentTarget = nullptr;
    double stageX = 0;
    double stageY = 0;
    bool propagationStopped = false;
    bool immediatePropagationStopped = false;

    // No ancestor hears of the event.
    void stopPropagation() { propagationStopped = true; }
    // Nor does any later listener of this object.
    void stopImmediatePropagation() { propagationStopped = immediatePropagationStopped = true; }
};

}  // namespace classic
