/*
 * Runs a stage, its juggler and one finger's touches between start and stop. The first tick after
 * start makes the root, then ticks step the juggler. Touches are moved into the view port's
 * coordinates and sent to the object hit or pressed.
 */
#include "platform/gpu/Engine.h"

#include <utility>

#include "platform/gpu/StatsDisplay.h"

namespace gpu {
namespace {

Engine* newest = nullptr;

}  // namespace

Engine* Engine::current() {
    return newest;
}

Engine::Engine(RootFactory makeRoot, const platform::Rect& screenArea)
    : rootFactory(std::move(makeRoot)),
      viewPort_(screenArea),
      stage_(std::make_shared<Stage>(screenArea.width, screenArea.height)) {
    newest = this;
}

Engine::~Engine() {
    // The end of an older engine must not clear a newer one.
    if (newest == this) newest = nullptr;
}

void Engine::start() {
    started = rendering = true;
}

void Engine::stop(bool suspendRendering) {
    started = false;
    rendering = !suspendRendering;
    // A press does not survive a stop, so its remaining touches reach nobody after a restart.
    pressed = nullptr;
}

void Engine::setShowStats(bool value, platform::Point onScreen) {
    if (value == showStats()) return;
    if (value) {
        stats = stage_->emplaceChild<StatsDisplay>();
        stats->setPosition(onScreen.x - viewPort_.x, onScreen.y - viewPort_.y);
        juggler_.add(*stats);
    } else {
        std::exchange(stats, nullptr)->removeFromParent();
    }
}

void Engine::advanceTime(double seconds) {
    if (!started) return;
    if (rootFactory) {
        // The factory is emptied before it is called, so it runs once.
        root_ = std::exchange(rootFactory, nullptr)();
        stage_->addChildAt(root_, 0);
    }
    juggler_.advanceTime(seconds);
}

void Engine::touch(TouchPhase phase, platform::Point onScreen) {
    if (!started) return;
    TouchEvent event({phase, {onScreen.x - viewPort_.x, onScreen.y - viewPort_.y}});

    // A copy, so the target still gets its ended touch after pressed is cleared, and stays alive
    // while listeners run.
    DisplayObjectPtr target = pressed;
    if (phase == TouchPhase::began || phase == TouchPhase::hover) {
        DisplayObject* hit = stage_->hitTest(event.touch.global, true);
        target = hit ? hit->shared_from_this() : nullptr;
    }
    if (phase == TouchPhase::began) pressed = target;
    if (phase == TouchPhase::ended) pressed = nullptr;
    if (target) target->dispatchTouch(event);
}

}  // namespace gpu
