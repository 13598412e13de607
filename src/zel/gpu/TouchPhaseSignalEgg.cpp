/*
 * Routes an object's touches by phase through one handler; `find` leaves a phase that nobody has
 * asked for without a signal.
 */
#include "zel/gpu/TouchPhaseSignalEgg.h"

#include "platform/gpu/DisplayObject.h"

namespace zel {

TouchPhaseSignalEgg& TouchPhaseSignalEgg::init(gpu::DisplayObject& dobj) {
    dobj.onTouch().add({this, &TouchPhaseSignalEgg::dobj_onTouch});
    return *this;
}

void TouchPhaseSignalEgg::dobj_onTouch(gpu::TouchEvent& event) {
    const auto signal = signals.find(event.touch.phase);
    if (signal != signals.end()) signal->second.dispatch(event);
}

}  // namespace zel
