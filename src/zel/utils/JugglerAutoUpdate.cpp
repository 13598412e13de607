// The operations of Juggler that let the classic display list drive it.
#include "platform/classic/DisplayObject.h"
#include "zel/utils/Juggler.h"

namespace zel {

Juggler& Juggler::registerAutoUpdate(classic::DisplayObject& dobj, bool onlyWhenAddedToStage,
                                     double maxDeltaSeconds) {
    // The limit is kept in milliseconds, so the default of 0.05 becomes 50.
    autoClock.maxDeltaTick = platform::toInt(maxDeltaSeconds * 1000);
    if (onlyWhenAddedToStage) {
        dobj.onAddedToStage.add({this, &Juggler::listenToFrames});
        dobj.onRemovedFromStage.add({this, &Juggler::stopListeningToFrames});
        // Off the stage, the listener added above starts the frames later. An object already on it
        // falls through and starts now.
        if (!dobj.stage()) return *this;
    }
    resetAutoUpdate();
    listenToFrames();
    return *this;
}

void Juggler::listenToFrames() {
    // The frame event belongs to the class, not to the registered object, which only decides when
    // listening starts and stops.
    classic::DisplayObject::onEnterFrame().add({this, &Juggler::updateAuto});
}

void Juggler::stopListeningToFrames() {
    classic::DisplayObject::onEnterFrame().remove({this, &Juggler::updateAuto});
}

}  // namespace zel
