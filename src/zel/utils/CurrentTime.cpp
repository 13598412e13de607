/*
 * Adds the timer's advance since a stored first reading to the calendar time of that reading.
 */
#include "zel/utils/CurrentTime.h"

#include "platform/base/RunScoped.h"
#include "platform/host/Clock.h"

namespace zel::CurrentTime {
namespace {

// Unsigned, so that differences survive the timer's wrap.
uint32_t timerNow() {
    return static_cast<uint32_t>(platform::Clock::i().millis());
}

struct FirstReading {
    double dateTime = platform::Clock::i().calendarMillis();
    uint32_t dateTimestamp = timerNow();
};

}  // namespace

double get() {
    const FirstReading& first = platform::runScoped<FirstReading>();
    // Unsigned subtraction wraps: a first stamp of 4294967290 and a present one of 10 give 16.
    return first.dateTime + (timerNow() - first.dateTimestamp);
}

}  // namespace zel::CurrentTime
