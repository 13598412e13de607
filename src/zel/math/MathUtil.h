#pragma once

#include <cmath>
#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/base/Numbers.h"

// Small numeric functions. The order of their comparisons and operations is part of the contract.
namespace zel::MathUtil {

inline constexpr double EPSILON = 1e-9;
inline constexpr platform::Point POINT_ZERO;

int randomInt(int min, int maxInclusive);
double randomNumber(double min, double maxExclusive);

// Unlike std::clamp, takes bounds that cross: the lower one is tested first.
constexpr double clamp(double value, double min, double max) {
    if (value < min) return min;
    return value > max ? max : value;
}

constexpr double max2(double val1, double val2) {
    return val1 > val2 ? val1 : val2;
}

constexpr double min2(double val1, double val2) {
    return val1 > val2 ? val2 : val1;
}

constexpr double distanceSq(double x1, double y1, double x2, double y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

inline double distance(double x1, double y1, double x2, double y2) {
    return std::sqrt(distanceSq(x1, y1, x2, y2));
}

constexpr double deg2rad(double deg) {
    return deg / 180 * platform::PI;
}

constexpr double rad2deg(double rad) {
    return rad / platform::PI * 180;
}

inline bool isEqualNumber(double a, double b, double e = EPSILON) {
    return std::abs(a - b) < e;
}

// Whether exactly one of the 32 bits is set.
constexpr bool is2Power(int32_t x) {
    return x != 0 && (x & platform::wrappingSub(x, 1)) == 0;
}

constexpr double getSign(double n) {
    if (n > 0) return 1;
    return n < 0 ? -1 : 0;
}

}  // namespace zel::MathUtil
