#pragma once

#include "platform/base/Numbers.h"

namespace zel {

// A pair of numbers. Until it is given values it equals no point, not even itself.
struct PlainPoint {
    double x = platform::NOT_A_NUMBER;
    double y = platform::NOT_A_NUMBER;

    PlainPoint& init(double inX, double inY) { return *this = {inX, inY}; }
    bool equals(const PlainPoint& other) const { return x == other.x && y == other.y; }
};

}  // namespace zel
