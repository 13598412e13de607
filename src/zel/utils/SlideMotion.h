#pragma once

#include <string>
#include <string_view>

#include "platform/base/DisplayState.h"
#include "zel/signal/Signal.h"
#include "zel/tweens/ManualEasyTween.h"

namespace zel {

// Drag-to-scroll along one axis, for either display list. The layer follows a press, with
// resistance beyond its limits, and on release glides to the next multiple of the item pitch.
// A short press that hardly moved is a tap. The pointer and the layer must share their scale.
class SlideMotion : public virtual platform::Trackable {
public:
    // Disabling releases a press; a running glide goes on.
    void setEnabled(bool value);
    bool getEnabled() const { return enabled; }

    void onMouseDown();
    void onMouseUp();

    // The item at the head of the list.
    int getHeadIndex() const;
    // Within the limits. Without a time the layer moves at once, and a running glide goes on.
    void setPosition(double value, double animateTime = 0);
    // Leaves the layer where it is.
    void stopGlide() { glide.stop(); }

    std::string name;
    // The item pitch; must be positive.
    double displayDelta = 1;
    // The layer's position has changed, whoever moved it.
    platform::Delegate<void()> onMove;
    bool stopEventImmediatePropagation = true;
    // Classic items are tapped by their shape instead of their box.
    bool clickHitTestShapeFlag = false;
    double mouseUpTransitionTime = 0.3;
    // A press that moved this far along the axis, or lasted this many milliseconds, is no tap.
    double cancelClickMouseMoveThreshold = 48;
    int mouseClickTimeThreshold = 1000;
    // Also test for a tap once the finger has been down for `longMouseDownCheckTime` milliseconds.
    bool checkLongMouseDownForClick = false;
    int longMouseDownCheckTime = 100;
    // The limits of the layer's position.
    double min = 0;
    double max = 0;
    // Whether a release snaps to the pitch.
    bool useSelectBehavior = true;
    bool eventListenersAdded = false;
    // The layer's property that moves: "x" or "y".
    const std::string strProp;
    // While set, it decides whether a press starts.
    platform::Delegate<bool()> onMouseDownHitTestFunction;
    bool logging = false;
    // How far the pointer has travelled in this press.
    double moveAccmulated = 0;
    Signal<> onTweenOver;

protected:
    explicit SlideMotion(std::string_view axis);

    void attach(platform::DisplayState& movedLayer);
    void step(double seconds);
    void completeGlide();
    // The press is over, as a tap on an item.
    void endPress() { pressed = false; }

    // Along the axis, in the touch area's coordinates.
    virtual double pointer() const = 0;
    // Reports a tap to the owner, and tells whether it was on an item.
    virtual bool tap() = 0;
    virtual void releasedWithoutTap() = 0;

private:
    void follow();
    bool testTap();
    void glideTo(double target, Easing easing, double seconds);
    int pressAge() const;
    void log(std::string_view what) const;

    platform::DisplayState* moved = nullptr;
    platform::Property position;
    ManualEasyTween glide;
    bool enabled = true;
    bool pressed = false;
    bool tapTested = false;
    int pressTime = 0;
    double pressPointer = 0;
    double pressOffset = 0;
    double lastPointer = 0;
    double lastStep = 0;  // outlives its press
    double offset = 0;    // where the layer is heading
    double lastPosition = 0;
};

}  // namespace zel
