#pragma once

#include <string_view>

#include "zel/tweens/TweenTarget.h"

namespace zel {

// Where a tween starts or ends: a number, or a pair such as {bird, "x"} that is read again at
// every start.
class TweenEnd {
public:
    TweenEnd() = default;
    TweenEnd(double value) : number(value) {}
    TweenEnd(const TweenTarget& object, std::string_view property)
        : source(object.property(property)) {}

    bool isPair() const { return static_cast<bool>(source); }
    double read() const { return isPair() ? source.get() : number; }

private:
    double number = 0;
    platform::Property source;
};

}  // namespace zel
