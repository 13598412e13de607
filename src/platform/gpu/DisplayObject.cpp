#include "platform/gpu/DisplayObject.h"

#include "platform/gpu/Sprite.h"

namespace gpu {

using platform::Point;
using platform::Property;

// One stop on an event's way up. The stops lie on the stack, so that a touch allocates nothing.
struct DisplayObject::Stop {
    explicit Stop(DisplayObject& at) : object(at), keepAlive(at.weak_from_this().lock()) {}

    DisplayObject& object;
    DisplayObjectPtr keepAlive;
    const Stop* next = nullptr;
};

DisplayObject* DisplayObject::hitTest(Point local, bool forTouch) {
    if (forTouch && !(visible() && touchable_)) return nullptr;
    return hitContent(local, forTouch);
}

DisplayObject* DisplayObject::hitContent(Point local, bool /*forTouch*/) {
    return contentBounds({}).contains(local) ? this : nullptr;
}

platform::Event<TouchEvent&>& DisplayObject::onTouch() {
    if (!touchEvent) touchEvent = std::make_unique<platform::Event<TouchEvent&>>();
    return *touchEvent;
}

void DisplayObject::dispatchTouch(TouchEvent& event) {
    event.target = this;
    Stop first(*this);
    bubble(event, first, first);
}

// Fixes the whole way first, and only then calls the listeners along it.
void DisplayObject::bubble(TouchEvent& event, const Stop& first, Stop& last) {
    if (Sprite* above = last.object.parent()) {
        Stop stop(*above);
        last.next = &stop;
        bubble(event, first, stop);
        last.next = nullptr;
        return;
    }
    for (const Stop* stop = &first; stop && !event.stopped; stop = stop->next) {
        if (!stop->object.touchEvent) continue;
        event.currentTarget = &stop->object;
        stop->object.touchEvent->dispatchUntil([&] { return event.stoppedAtOnce; }, event);
    }
}

Property DisplayObject::property(std::string_view propertyName) {
    if (propertyName == "touchable") return Property::field(*this, touchable_);
    return DisplayNode::property(propertyName);
}

}  // namespace gpu
