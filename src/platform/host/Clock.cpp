/*
 * Reads time from the system clocks or from a counter that `advance` moves. Setting
 * `virtualCalendarStart` is the switch: from then on `seconds`, `millis` and `calendarMillis` all
 * follow `virtualSeconds`, and both millisecond readings round down the same way.
 */
#include "platform/host/Clock.h"

#include <chrono>

#include "platform/base/Numbers.h"
#include "platform/base/RunScoped.h"

namespace platform {
namespace {

// Sixty steps of 1/60 s must read as 1000 ms, though their sum falls a hair short.
constexpr double ROUNDING_SLACK_MS = 1e-6;

template <class SystemClock>
double secondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

double wholeMillis(double seconds) {
    // A sum of 0.9999999999999999 s would floor to 999 without the slack; with it, the result is
    // 1000.
    return std::floor(seconds * 1000 + ROUNDING_SLACK_MS);
}

}  // namespace

Clock& Clock::i() {
    return runScoped<Clock>();
}

Clock::Clock() : realStart(secondsOf<std::chrono::steady_clock>()) {}

double Clock::seconds() const {
    // The steady clock has no fixed epoch, so readings count from `realStart`.
    return isVirtual() ? virtualSeconds : secondsOf<std::chrono::steady_clock>() - realStart;
}

int32_t Clock::millis() const {
    return toInt(wholeMillis(seconds()));
}

double Clock::calendarMillis() const {
    if (virtualCalendarStart) return *virtualCalendarStart + wholeMillis(virtualSeconds);
    return wholeMillis(secondsOf<std::chrono::system_clock>());
}

void Clock::useVirtualTime(double calendarMillisAtStart) {
    virtualCalendarStart = calendarMillisAtStart;
    virtualSeconds = 0;
}

}  // namespace platform
