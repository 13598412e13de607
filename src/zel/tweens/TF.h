/*
 * Gives tweens short names for the platform's easing curves, as compile-time constants with no
 * state. Each family has an in-out, an in and an out form, and a caller passes one of them where a
 * tween takes an Easing.
 */
#pragma once

#include "platform/base/Easing.h"

namespace zel {

using Easing = platform::Easing::Function;

// The easing functions that tweens are given.
struct TF final {
    // A linear curve has no slow end, so the three forms are the same function.
    static constexpr Easing NONE_INOUT = platform::Easing::linear;
    static constexpr Easing NONE_IN = platform::Easing::linear;
    static constexpr Easing NONE_OUT = platform::Easing::linear;

    static constexpr Easing REGULAR_INOUT = platform::Easing::quadInOut;
    static constexpr Easing REGULAR_IN = platform::Easing::quadIn;
    static constexpr Easing REGULAR_OUT = platform::Easing::quadOut;

    static constexpr Easing STRONG_INOUT = platform::Easing::quintInOut;
    static constexpr Easing STRONG_IN = platform::Easing::quintIn;
    static constexpr Easing STRONG_OUT = platform::Easing::quintOut;

    static constexpr Easing BACK_INOUT = platform::Easing::backInOut;
    static constexpr Easing BACK_IN = platform::Easing::backIn;
    static constexpr Easing BACK_OUT = platform::Easing::backOut;

    static constexpr Easing ELASTIC_INOUT = platform::Easing::elasticInOut;
    static constexpr Easing ELASTIC_IN = platform::Easing::elasticIn;
    static constexpr Easing ELASTIC_OUT = platform::Easing::elasticOut;

    // These stand for the REGULAR constants, so changing that family changes them too.
    static constexpr Easing RIO = REGULAR_INOUT;
    static constexpr Easing RI = REGULAR_IN;
    static constexpr Easing RO = REGULAR_OUT;
};

}  // namespace zel
