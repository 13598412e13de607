/*
 * Turns touches on the interactive layer into the presses and releases that the base class works
 * with. The touch handler stores the pointer before it calls onMouseDown or onMouseUp, so that
 * pointer() and isUnderPointer() answer for the current touch.
 */
#include "zel/gpu/util/GpuSlideSelectBehavior.h"

#include "platform/gpu/Engine.h"

namespace zel {

void GpuSlideSelectBehavior::startListening(bool includeEnterFrame) {
    gpu::Engine* engine = gpu::Engine::current();
    if (engine && includeEnterFrame) engine->juggler().add(*this);
    layerInteractive->onTouch().add({this, &GpuSlideSelectBehavior::layerInteractive_onTouch});
}

void GpuSlideSelectBehavior::stopListening() {
    // This method is not told whether startListening joined the juggler, so it asks for removal in
    // either case.
    if (gpu::Engine* engine = gpu::Engine::current()) engine->juggler().remove(*this);
    layerInteractive->onTouch().remove({this, &GpuSlideSelectBehavior::layerInteractive_onTouch});
}

bool GpuSlideSelectBehavior::isUnderPointer(gpu::DisplayObject& item) const {
    return item.hitTest(item.globalToLocal(globalPointer)) != nullptr;
}

void GpuSlideSelectBehavior::layerInteractive_onTouch(gpu::TouchEvent& event) {
    using gpu::TouchPhase;
    if (stopEventImmediatePropagation) event.stopImmediatePropagation();
    globalPointer = event.touch.global;

    const TouchPhase phase = event.touch.phase;
    // A moved touch passes this test but matches neither phase below: it only updates
    // localPointer, which pointer() reports.
    if (phase == TouchPhase::hover || phase == TouchPhase::stationary) return;
    localPointer = event.touch.getLocation(*layerInteractive);
    // Comes after the position is stored, so the pointer stays current while the behavior is
    // disabled.
    if (!getEnabled()) return;
    if (phase == TouchPhase::began) onMouseDown();
    if (phase == TouchPhase::ended) onMouseUp();
}

}  // namespace zel
