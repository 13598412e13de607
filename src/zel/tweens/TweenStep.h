#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "zel/tweens/ManualEasyTweenList.h"

namespace zel {

// One element of a timeline's description; see ManualEasyTweenBidi for how they are written.
class TweenStep {
public:
    // A wait, in seconds.
    template <class Number>
    requires std::is_arithmetic_v<Number> TweenStep(Number seconds)
        : appendTo([seconds](ManualEasyTweenList& track) { track.wait(seconds); }) {}

    // A call, of a lambda or of {owner, method}.
    template <std::invocable F>
    TweenStep(F func)
        : appendTo([func](ManualEasyTweenList& track) { track.callFunction(func); }) {}
    template <std::derived_from<platform::Trackable> Owner, class Method>
    TweenStep(Owner* owner, Method method)
        : TweenStep(ManualEasyTweenList::Function(owner, method)) {}

    // A setting, of a number or a Boolean.
    TweenStep(const TweenTarget& target, std::string_view property, const TweenEnd& value);

    // A tween, which may be repeated a number of times.
    TweenStep(const TweenTarget& target, std::string_view property, Easing easing,
              const TweenEnd& from, const TweenEnd& to, double seconds, int repeatCount = 0);
    TweenStep(ManualEasyTweenList::Tween tween);

    // "repeatall", in any letter case, makes the page endless; any other text is an error.
    TweenStep(const char* word);
    TweenStep(std::nullptr_t) = delete;

    std::function<void(ManualEasyTweenList&)> appendTo;
};

using TweenPage = std::vector<TweenStep>;

}  // namespace zel
