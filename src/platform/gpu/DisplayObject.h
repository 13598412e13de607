#pragma once

#include <memory>

#include "platform/base/DisplayNode.h"
#include "platform/base/Event.h"
#include "platform/gpu/TouchEvent.h"

namespace gpu {

class Painter;
class Sprite;
struct PaintState;

// Anything in the GPU display tree: it can be drawn, hit and touched.
class DisplayObject : public platform::DisplayNode<DisplayObject, Sprite> {
public:
    // An untouchable container keeps touches from its children too.
    bool touchable() const { return touchable_; }
    void setTouchable(bool value) { touchable_ = value; }

    // The topmost object at a point of this one's own coordinates, or null. Only `forTouch` passes
    // over hidden and untouchable objects; transparency never matters.
    DisplayObject* hitTest(platform::Point local, bool forTouch = false);

    // Touches on this object and on everything inside it.
    platform::Event<TouchEvent&>& onTouch();
    // Sends the event to this object, then to the ancestors that it has now. Listeners are free to
    // change the tree.
    void dispatchTouch(TouchEvent& event);

    // Adds "touchable".
    platform::Property property(std::string_view propertyName) override;

    // `state` already holds this object's own transform, opacity and blend mode.
    virtual void paint(Painter& painter, const PaintState& state) = 0;

protected:
    virtual DisplayObject* hitContent(platform::Point local, bool forTouch);

private:
    struct Stop;
    static void bubble(TouchEvent& event, const Stop& first, Stop& last);

    bool touchable_ = true;
    std::unique_ptr<platform::Event<TouchEvent&>> touchEvent;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace gpu
