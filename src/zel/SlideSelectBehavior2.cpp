/*
 * Connects the inherited sliding logic to the mouse and frame events of the touch layer. Presses
 * and releases go through `takes` and reach the inherited handlers only while the behaviour is
 * enabled; each frame event hands the time since the last one to `step`.
 */
#include "zel/SlideSelectBehavior2.h"

#include "platform/classic/Stage.h"

namespace zel {

void SlideSelectBehavior2::startListening(bool includeEnterFrame) {
    using Self = SlideSelectBehavior2;
    // Without this the first frame would also count the time before listening began.
    elapsedTimer.reset();
    if (includeEnterFrame)
        layerInteractive->onEnterFrame().add({this, &Self::layerInteractive_onEnterFrame});
    layerInteractive->onMouseDown.add({this, &Self::layerInteractive_onMouseDown});
    layerInteractive->onMouseOut.add({this, &Self::layerInteractive_onMouseUp});
    layerInteractive->onMouseUp.add({this, &Self::layerInteractive_onMouseUp});
}

// Has to mirror `startListening` listener by listener; the frame listener is removed even if it
// was not asked for.
void SlideSelectBehavior2::stopListening() {
    using Self = SlideSelectBehavior2;
    layerInteractive->onEnterFrame().remove({this, &Self::layerInteractive_onEnterFrame});
    layerInteractive->onMouseDown.remove({this, &Self::layerInteractive_onMouseDown});
    layerInteractive->onMouseOut.remove({this, &Self::layerInteractive_onMouseUp});
    layerInteractive->onMouseUp.remove({this, &Self::layerInteractive_onMouseUp});
}

bool SlideSelectBehavior2::isUnderPointer(classic::DisplayObject& item) const {
    const classic::Stage& stage = classic::Stage::i();
    // The hit test takes stage coordinates, whereas `pointer` reads the layer's own.
    return item.hitTestPoint(stage.mouseX(), stage.mouseY(), clickHitTestShapeFlag);
}

double SlideSelectBehavior2::pointer() const {
    // Any text other than "mouseX" selects the vertical axis.
    return strMouse == "mouseX" ? layerInteractive->mouseX() : layerInteractive->mouseY();
}

void SlideSelectBehavior2::layerInteractive_onMouseDown(classic::MouseEvent& event) {
    if (takes(event)) onMouseDown();
}

void SlideSelectBehavior2::layerInteractive_onMouseUp(classic::MouseEvent& event) {
    if (takes(event)) onMouseUp();
}

// A disabled behaviour leaves the event alone, so that other listeners still get it.
bool SlideSelectBehavior2::takes(classic::MouseEvent& event) const {
    if (getEnabled() && stopEventImmediatePropagation) event.stopImmediatePropagation();
    return getEnabled();
}

}  // namespace zel
