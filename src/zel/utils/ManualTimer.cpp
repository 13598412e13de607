/*
 * Counts frame time down in delayCur and tells listeners when it runs out. init() sets up and
 * starts a run, update() spends the time, and expire() counts and, after the last expiry, hands
 * the timer back.
 */
#include "zel/utils/ManualTimer.h"

#include "platform/base/Numbers.h"

namespace zel {

ManualTimer& ManualTimer::init(double delaySeconds, int count, const Listener& onTimerFunc,
                               const Listener& onTimerCompleteFunc) {
    delay = delaySeconds;
    repeatCount = count;
    onTimer.clear();
    onTimerComplete.clear();
    if (onTimerFunc) onTimer.add(onTimerFunc);
    if (onTimerCompleteFunc) onTimerComplete.add(onTimerCompleteFunc);
    // reset() copies the delay and count, so both must be set before it.
    return reset().start();
}

ManualTimer& ManualTimer::reset() {
    completed = false;
    delayCur = delay;
    repeatCountCur = repeatCount;
    return *this;
}

ManualTimer& ManualTimer::start() {
    isPlaying = true;
    return *this;
}

ManualTimer& ManualTimer::stop() {
    isPlaying = false;
    return *this;
}

void ManualTimer::update(double ds) {
    if (completed || !isPlaying) return;
    delayCur -= ds;
    if (delayCur < 0) {
        expire();
        // With a delay of 1, 0.25 left and a step of 0.5, this goes from -0.25 to 0.75.
        delayCur += delay;
    }
}

void ManualTimer::expire() {
    const bool counted = repeatCount != 0;
    if (counted) repeatCountCur = platform::wrappingSub(repeatCountCur, 1);
    onTimer.dispatch(*this);
    // The count is read again after the dispatch, so a listener that calls reset() keeps the timer
    // going.
    if (!counted || repeatCountCur != 0) return;

    completed = true;
    isPlaying = false;
    onTimerComplete.dispatch(*this);
    returnToPool(*this);
}

}  // namespace zel
