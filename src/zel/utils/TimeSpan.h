/*
 * Holds a duration as one count of milliseconds and works out everything else from it on request.
 * The factories scale their unit to milliseconds and go through the constructor, which rounds
 * down. The total readings divide that count and keep the fraction, while the part readings give
 * what is left over within the next larger unit.
 */
#pragma once

#include <cmath>

#include "platform/base/Numbers.h"

namespace zel {

// A duration and its parts, which all take its sign. Dates are calendar milliseconds.
class TimeSpan {
public:
    static constexpr double MILLISECONDS_IN_DAY = 86'400'000;
    static constexpr double MILLISECONDS_IN_HOUR = 3'600'000;
    static constexpr double MILLISECONDS_IN_MINUTE = 60'000;
    static constexpr double MILLISECONDS_IN_SECOND = 1'000;

    // Rounds towards minus infinity, so 1.5 becomes 1 but -1.5 becomes -2.
    explicit TimeSpan(double ms = 0) : totalMilliseconds_(std::floor(ms)) {}

    static TimeSpan fromDates(double start, double end) { return TimeSpan(end - start); }
    static TimeSpan fromMilliseconds(double ms) { return TimeSpan(ms); }
    static TimeSpan fromSeconds(double s) { return TimeSpan(s * MILLISECONDS_IN_SECOND); }
    static TimeSpan fromMinutes(double m) { return TimeSpan(m * MILLISECONDS_IN_MINUTE); }
    static TimeSpan fromHours(double h) { return TimeSpan(h * MILLISECONDS_IN_HOUR); }
    static TimeSpan fromDays(double d) { return TimeSpan(d * MILLISECONDS_IN_DAY); }

    TimeSpan& initFromMilliseconds(double ms) { return *this = TimeSpan(ms); }
    // Stores the difference as it is, without the constructor's rounding, and returns this object
    // so that a reading can be chained to it.
    TimeSpan& initFromDates(double start, double end) {
        totalMilliseconds_ = end - start;
        return *this;
    }

    int days() const { return platform::toInt(totalDays()); }
    int hours() const { return part(totalHours(), 24); }
    int minutes() const { return part(totalMinutes(), 60); }
    int seconds() const { return part(totalSeconds(), 60); }
    int milliseconds() const { return part(totalMilliseconds_, 1000); }

    double totalDays() const { return totalMilliseconds_ / MILLISECONDS_IN_DAY; }
    double totalHours() const { return totalMilliseconds_ / MILLISECONDS_IN_HOUR; }
    double totalMinutes() const { return totalMilliseconds_ / MILLISECONDS_IN_MINUTE; }
    double totalSeconds() const { return totalMilliseconds_ / MILLISECONDS_IN_SECOND; }
    double totalMilliseconds() const { return totalMilliseconds_; }

    double add(double date) const { return date + totalMilliseconds_; }

private:
    // The remainder keeps the sign of `total`. For 90,061,001 ms the total is about 25.02 hours,
    // and 25.02 modulo 24 leaves 1 hour beside the 1 day.
    static int part(double total, int perNextUnit) {
        return platform::toInt(std::fmod(total, perNextUnit));
    }

    double totalMilliseconds_;
};

}  // namespace zel
