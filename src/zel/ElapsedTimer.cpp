/*
 * Each reading counts from the one before and becomes the start of the next, so no time is counted
 * twice.
 */
#include "zel/ElapsedTimer.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/host/Clock.h"

namespace zel {

ElapsedTimer::ElapsedTimer(int cap) : maxDeltaTick(cap) {
    reset();
}

void ElapsedTimer::reset() {
    last = platform::Clock::i().millis();
}

int ElapsedTimer::getElapsed() {
    curTime = platform::Clock::i().millis();
    elapsedTime = platform::wrappingSub(curTime, last);
    last = curTime;
    // Only the result is capped; `elapsedTime` keeps the full difference.
    return std::min(elapsedTime, maxDeltaTick);
}

}  // namespace zel
