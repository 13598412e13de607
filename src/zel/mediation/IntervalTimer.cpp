/*
 * Measures each tick's due time from the start, not from the tick before, so that lateness does
 * not add up.
 */
#include "zel/mediation/IntervalTimer.h"

#include "platform/host/Clock.h"

namespace zel {

void IntervalTimer::start(double intervalMillis, int repeatCount) {
    startSeconds = platform::Clock::i().seconds();
    intervalSeconds = intervalMillis / 1000;
    repeats = repeatCount;
    count = 0;
    awaitNextTick();
}

void IntervalTimer::awaitNextTick() {
    // With 5 s intervals, a first tick at 5.4 s leaves a wait of 4.6 s until the second, due at 10
    // s.
    const double due = startSeconds + (count + 1) * intervalSeconds;
    timer.start(due - platform::Clock::i().seconds(), {this, &IntervalTimer::tick});
}

void IntervalTimer::tick() {
    const bool last = ++count == repeats;
    // Armed before the listeners run, so that one of them can stop it.
    if (!last) awaitNextTick();
    onTick.dispatch();
    if (last) onComplete.dispatch();
}

}  // namespace zel
