#pragma once

#include <memory>

#include "platform/gpu/Juggler.h"
#include "platform/gpu/Stage.h"

namespace gpu {

class StatsDisplay;

// The GPU display framework at work: a stage in a view port of the screen, a juggler, and one
// finger. The host drives the current engine; a test without a window may drive it by hand.
class Engine {
public:
    using RootFactory = platform::Delegate<DisplayObjectPtr()>;

    // The newest engine while it exists, else null.
    static Engine* current();

    // The root is made, and put at the bottom of the stage, in the first frame after `start`; an
    // empty factory makes none. The view port is in device pixels.
    Engine(RootFactory makeRoot, const platform::Rect& screenArea);
    Engine(const Engine&) = delete;
    ~Engine();

    void start();
    // No more ticks or touches. With rendering suspended, the last picture stays on the screen.
    void stop(bool suspendRendering = false);
    bool isStarted() const { return started; }
    bool isRendering() const { return rendering; }

    Stage& stage() { return *stage_; }
    Juggler& juggler() { return juggler_; }
    const DisplayObjectPtr& root() const { return root_; }
    const platform::Rect& viewPort() const { return viewPort_; }

    // Frame rate and draw calls, in a box whose top-left corner is at that point of the screen.
    bool showStats() const { return stats != nullptr; }
    void setShowStats(bool value, platform::Point onScreen);

    // One frame's tick.
    void advanceTime(double seconds);
    // The finger, at a point of the screen. A press stays with the object that it began on.
    void touch(TouchPhase phase, platform::Point onScreen);

private:
    RootFactory rootFactory;
    platform::Rect viewPort_;
    std::shared_ptr<Stage> stage_;
    Juggler juggler_;
    DisplayObjectPtr root_;
    DisplayObjectPtr pressed;
    std::shared_ptr<StatsDisplay> stats;
    bool started = false;
    bool rendering = false;
};

}  // namespace gpu
