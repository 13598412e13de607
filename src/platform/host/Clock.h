#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The run's one source of time: the real clocks, or virtual ones that move only when told to.
class Clock {
public:
    static Clock& i();

    Clock();

    // Monotonic, since the run started.
    double seconds() const;
    int32_t millis() const;
    // Whole milliseconds since 1970-01-01 00:00 UTC.
    double calendarMillis() const;

    // Stops time at 0 s, with the calendar at the given moment.
    void useVirtualTime(double calendarMillisAtStart);
    bool isVirtual() const { return virtualCalendarStart.has_value(); }
    void advance(double elapsedSeconds) { virtualSeconds += elapsedSeconds; }

private:
    double realStart;
    double virtualSeconds = 0;
    std::optional<double> virtualCalendarStart;
};

}  // namespace platform
