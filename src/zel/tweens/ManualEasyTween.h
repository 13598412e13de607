#pragma once

#include <cstdint>
#include <string_view>

#include "zel/signal/Signal.h"
#include "zel/tweens/TF.h"
#include "zel/tweens/TweenEnd.h"
#include "zel/tweens/TweenTarget.h"
#include "zel/utils/IUpdate.h"

namespace zel {

template <class T>
class JugglingPool;

// Drives one numeric property of one object from a start to an end value along an easing curve.
// It has no clock of its own: a juggler, a timeline or its owner calls `update`.
class ManualEasyTween final : public IUpdate {
public:
    using Listener = Signal<ManualEasyTween&>::Listener;

    static constexpr Easing FUNC_NONE_INOUT = TF::NONE_INOUT;
    static constexpr Easing FUNC_NONE_IN = TF::NONE_IN;
    static constexpr Easing FUNC_NONE_OUT = TF::NONE_OUT;
    static constexpr Easing FUNC_REGULAR_INOUT = TF::REGULAR_INOUT;
    static constexpr Easing FUNC_REGULAR_IN = TF::REGULAR_IN;
    static constexpr Easing FUNC_REGULAR_OUT = TF::REGULAR_OUT;
    static constexpr Easing FUNC_STRONG_INOUT = TF::STRONG_INOUT;
    static constexpr Easing FUNC_STRONG_IN = TF::STRONG_IN;
    static constexpr Easing FUNC_STRONG_OUT = TF::STRONG_OUT;
    static constexpr Easing FUNC_BACK_INOUT = TF::BACK_INOUT;
    static constexpr Easing FUNC_BACK_IN = TF::BACK_IN;
    static constexpr Easing FUNC_BACK_OUT = TF::BACK_OUT;
    static constexpr Easing FUNC_ELASTIC_INOUT = TF::ELASTIC_INOUT;
    static constexpr Easing FUNC_ELASTIC_IN = TF::ELASTIC_IN;
    static constexpr Easing FUNC_ELASTIC_OUT = TF::ELASTIC_OUT;

    ManualEasyTween();
    ManualEasyTween(const ManualEasyTween&) = delete;
    ManualEasyTween& operator=(const ManualEasyTween&) = delete;
    ~ManualEasyTween() override;

    // Whether a tween of this run is under way on that object, whatever its property: what tools
    // ask to tell a picture at rest from one in motion.
    static bool isAnyRunningOn(const platform::PropertyOwner& target);

    // Halts a running tween without a signal. Writes nothing, and keeps the listeners.
    ManualEasyTween& init(const TweenTarget& target, std::string_view propertyName, Easing easing,
                          const TweenEnd& fromValue, const TweenEnd& toValue, double seconds);
    // Writes the first value at once. A duration of 0 ends inside this call, so the listeners of
    // such a tween belong before it.
    ManualEasyTween& start();
    // Ends a run early: `onStop` instead of `onOver`, and the property keeps its last value.
    ManualEasyTween& stop();

    void update(double ds) override;

    ManualEasyTween& onOver_add(const Listener& listener, bool once = false);
    ManualEasyTween& onOver_addDobjVisibleFalse(bool once = false);
    ManualEasyTween& onOver_addEnableTouchable(bool once = false);

    // These four leave alone a target that is not of the classic display list.
    ManualEasyTween& disableMouse();
    ManualEasyTween& onOver_addEnableMouse(bool once = false);
    ManualEasyTween& onOver_addMouseEnabledTrue(bool once = false);
    ManualEasyTween& onOver_addRemoveDobjFromParent(bool once = false);

    TweenTarget obj;
    platform::Property property;
    Easing func = TF::NONE_INOUT;
    TweenEnd fromObj;
    TweenEnd toObj;
    double from = 0;
    double to = 0;
    double delta = 0;
    double timeSeconds = 0;
    double elapsed = 0;
    bool isOver = false;
    bool isPlaying = false;

    // The end value is written before `onOver` is dispatched.
    Signal<ManualEasyTween&> onOver;
    Signal<ManualEasyTween&> onStop;

private:
    friend class JugglingPool<ManualEasyTween>;
    friend class ManualEasyTweenJugglingPool;
    friend class TweenHandle;

    Listener returnToPool;
    // How often a pool has lent this tween.
    uint64_t loan = 0;
};

}  // namespace zel
