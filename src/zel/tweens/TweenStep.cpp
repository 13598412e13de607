/*
 * Turns each written form of a timeline element into a closure that adds it to a
 * ManualEasyTweenList. The constructors touch no track; an invalid element throws only when
 * appendTo runs.
 */
#include "zel/tweens/TweenStep.h"

#include <stdexcept>
#include <string>

#include "platform/base/Text.h"

namespace zel {
namespace {

[[noreturn]] void invalidElement() {
    throw std::invalid_argument("[ManualEasyTweenBidi::addFromArray] invalid element");
}

}  // namespace

// The name is copied because the view may not outlive the constructor. A pair is read when the
// step is appended, not when the track reaches the setting.
TweenStep::TweenStep(const TweenTarget& target, std::string_view property, const TweenEnd& value)
    : appendTo([=, name = std::string(property)](ManualEasyTweenList& track) {
          track.setValue(target, name, value.read());
      }) {}

TweenStep::TweenStep(const TweenTarget& target, std::string_view property, Easing easing,
                     const TweenEnd& from, const TweenEnd& to, double seconds, int repeatCount)
    : appendTo([=, name = std::string(property)](ManualEasyTweenList& track) {
          // Made inside the closure, so appending the step twice gives two independent tweens,
          // unlike a tween passed in ready-made, which is shared.
          auto tween = std::make_shared<ManualEasyTween>();
          tween->init(target, name, easing, from, to, seconds);
          track.add(std::move(tween)).repeat(repeatCount);
      }) {}

TweenStep::TweenStep(ManualEasyTweenList::Tween tween)
    : appendTo([shared = std::move(tween)](ManualEasyTweenList& track) {
          if (!shared) invalidElement();
          track.add(shared);
      }) {}

TweenStep::TweenStep(const char* word)
    : appendTo([lowered = platform::toLower(word)](ManualEasyTweenList& track) {
          if (lowered != "repeatall") invalidElement();
          track.repeatAll = true;
      }) {}

}  // namespace zel
