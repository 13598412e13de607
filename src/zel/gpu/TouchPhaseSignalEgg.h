#pragma once

#include <map>

#include "platform/gpu/TouchEvent.h"
#include "zel/signal/Signal.h"

namespace zel {

// Turns the touches on one GPU object, and on what is inside it, into a signal for each phase.
class TouchPhaseSignalEgg : public virtual platform::Trackable {
public:
    using TouchSignal = Signal<gpu::TouchEvent&>;

    TouchPhaseSignalEgg& init(gpu::DisplayObject& dobj);

    TouchSignal& onHover() { return signals[gpu::TouchPhase::hover]; }
    TouchSignal& onBegan() { return signals[gpu::TouchPhase::began]; }
    TouchSignal& onMoved() { return signals[gpu::TouchPhase::moved]; }
    TouchSignal& onStationary() { return signals[gpu::TouchPhase::stationary]; }
    TouchSignal& onEnded() { return signals[gpu::TouchPhase::ended]; }

private:
    void dobj_onTouch(gpu::TouchEvent& event);

    // Each is made on first access.
    std::map<gpu::TouchPhase, TouchSignal> signals;
};

}  // namespace zel
