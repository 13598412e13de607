/*
 * Tells where a display object stands in its tree and reports when that changes. A new parent
 * leads first to onAdded, which climbs from the object to the root, and then to the stage events,
 * which go down through sprites. Hit tests by shape first turn the stage position into the
 * object's own coordinates.
 */
#include "platform/classic/DisplayObject.h"

#include "platform/base/RunScoped.h"
#include "platform/classic/Stage.h"
#include "platform/host/Application.h"

namespace classic {

using platform::Point;

double DisplayObject::rotationDegrees() const {
    // The stored degrees hold only while they still convert to the current rotation; once another
    // angle has been set in radians, the result is worked out from that.
    return platform::toRadians(degrees) == rotation() ? degrees : rotation() * 180 / platform::PI;
}

void DisplayObject::setRotationDegrees(double value) {
    degrees = value;
    setRotation(platform::toRadians(value));
}

bool DisplayObject::visibleInTree() const {
    return visible() && (!parent() || parent()->visibleInTree());
}

Stage* DisplayObject::stage() const {
    if (parent()) return parent()->stage();
    Stage* current = platform::findRunScoped<Stage>();
    return current == this ? current : nullptr;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    const Point point{stageX, stageY};
    return shapeFlag ? covers(globalToLocal(point)) : contentBounds(globalMatrix()).contains(point);
}

platform::Event<>& DisplayObject::onEnterFrame() {
    return platform::Application::i().onEnterFrame;
}

bool DisplayObject::covers(Point local) const {
    return paintedArea().contains(local);
}

platform::Rect DisplayObject::contentBounds(const platform::Matrix& transform) const {
    return transform.apply(paintedArea());
}

uint64_t DisplayObject::nextRevision() {
    static uint64_t latest = 0;
    return ++latest;
}

void DisplayObject::parentChanged() {
    if (parent()) announceAdded(*this);
    announceStage();
}

void DisplayObject::announceAdded(DisplayObject& added) {
    // A listener may destroy this object, so its parent is read only while the lifetime lasts.
    const platform::Lifetime lifetime(*this);
    onAdded.dispatch(added);
    if (!lifetime.ended() && parent()) parent()->announceAdded(added);
}

// Listeners may move objects on at once, so each object is asked anew where it is.
void DisplayObject::announceStage() {
    const bool onStage = stage() != nullptr;
    if (onStage == announcedOnStage) return;
    // Set before the dispatch, so that a listener that moves the object again is compared with the
    // state just announced.
    announcedOnStage = onStage;
    (onStage ? onAddedToStage : onRemovedFromStage).dispatch();

    if (const auto* sprite = dynamic_cast<const Sprite*>(this)) {
        // A copy, because listeners may change the list of children during the loop.
        for (const DisplayObjectPtr& child : std::vector(sprite->children()))
            child->announceStage();
    }
}

Point DisplayObject::mousePosition() const {
    return globalToLocal(Stage::i().input.pointer());
}

}  // namespace classic
