/*
 * Runs a tween through init, start and repeated updates until its time is used up or it is
 * stopped. Each update computes the value from the total elapsed time, so errors do not add up
 * from step to step. Both ways of ending signal the listeners first and then call the hook that
 * hands the tween back to its pool. Tweens also list themselves for the run, which is how one can
 * be found by its target.
 */
#include "zel/tweens/ManualEasyTween.h"

#include <algorithm>
#include <vector>

#include "platform/base/RunScoped.h"

namespace zel {
namespace {

// Every tween that exists in the run, so that one can be found by its object.
struct LiveTweens {
    std::vector<const ManualEasyTween*> tweens;
};

}  // namespace

ManualEasyTween::ManualEasyTween() {
    platform::runScoped<LiveTweens>().tweens.push_back(this);
}

ManualEasyTween::~ManualEasyTween() {
    // Looks the list up without creating it, since it may be gone before the last tween is.
    if (LiveTweens* live = platform::findRunScoped<LiveTweens>()) std::erase(live->tweens, this);
}

bool ManualEasyTween::isAnyRunningOn(const platform::PropertyOwner& target) {
    const LiveTweens* live = platform::findRunScoped<LiveTweens>();
    return live && std::ranges::any_of(live->tweens, [&](const ManualEasyTween* tween) {
               return tween->isPlaying && !tween->isOver && tween->obj.get() == &target;
           });
}

ManualEasyTween& ManualEasyTween::init(const TweenTarget& target, std::string_view propertyName,
                                       Easing easing, const TweenEnd& fromValue,
                                       const TweenEnd& toValue, double seconds) {
    obj = target;
    property = target.property(propertyName);
    func = easing;
    fromObj = fromValue;
    toObj = toValue;
    from = fromObj.read();
    to = toObj.read();
    delta = to - from;
    timeSeconds = seconds;
    elapsed = 0;
    isPlaying = false;
    isOver = false;
    return *this;
}

ManualEasyTween& ManualEasyTween::start() {
    isPlaying = true;
    isOver = false;
    elapsed = 0;
    // A pair is read again at each start, so a replayed tween gets new end points, while plain
    // numbers stay as init read them.
    if (fromObj.isPair()) from = fromObj.read();
    if (toObj.isPair()) to = toObj.read();
    delta = to - from;
    update(0);
    return *this;
}

ManualEasyTween& ManualEasyTween::stop() {
    if (!isPlaying) return *this;
    onStop.dispatch(*this);
    isPlaying = false;
    returnToPool(*this);
    return *this;
}

void ManualEasyTween::update(double ds) {
    if (!isPlaying || isOver) return;
    elapsed += ds;
    const bool ends = elapsed >= timeSeconds;
    // Time is capped at the duration: with 0.3 seconds, a step from 0.28 to 0.33 is computed at
    // 0.3.
    property.set(func(ends ? timeSeconds : elapsed, from, delta, timeSeconds));
    if (!ends) return;

    // Both flags change before the dispatch, so a listener that calls stop on this tween has no
    // effect.
    isOver = true;
    isPlaying = false;
    onOver.dispatch(*this);
    returnToPool(*this);
}

ManualEasyTween& ManualEasyTween::onOver_add(const Listener& listener, bool once) {
    onOver.add(listener, once);
    return *this;
}

ManualEasyTween& ManualEasyTween::onOver_addDobjVisibleFalse(bool once) {
    // The target is looked up when the tween ends, so after another init it is the new object that
    // gets hidden.
    return onOver_add([this] { obj.property("visible").set(false); }, once);
}

ManualEasyTween& ManualEasyTween::onOver_addEnableTouchable(bool once) {
    return onOver_add([this] { obj.property("touchable").set(true); }, once);
}

}  // namespace zel
