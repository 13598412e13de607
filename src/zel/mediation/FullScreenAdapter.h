#pragma once

#include "zel/mediation/Adapter.h"
#include "zel/mediation/IntervalTimer.h"
#include "zel/signal/Signal.h"

namespace zel {

class FullScreenAdapter;

// An ad has played.
struct FullScreenAdapterCompleteEvent {
    FullScreenAdapter* target = nullptr;
    // The part watched, as a fraction: 1 is the whole ad.
    double completePercentage = 1;
};

// A source of interstitials or videos, with a timer for a network that has to be waited for.
class FullScreenAdapter : public Adapter {
public:
    FullScreenAdapter(double inPriority, double inWeight);

    std::string_view className() const override { return "FullScreenAdapter"; }

    // Whether `show` would play an ad now.
    virtual bool isReady() { return false; }
    // `canClose`: whether the player may close the ad early.
    virtual void show([[maybe_unused]] bool canClose) {}

    // In milliseconds. A running timer keeps its settings and its count.
    void startTimer(double interval = 5000, int repeat = 6);

    Signal<FullScreenAdapter&> onLoaded;
    Signal<FullScreenAdapter&> onLoadFail;
    Signal<FullScreenAdapter&> onShow;
    Signal<FullScreenAdapter&> onClose;
    Signal<const FullScreenAdapterCompleteEvent&> onComplete;

    IntervalTimer timer;

protected:
    virtual void onTimer() {}
    virtual void onTimerComplete() {}
};

}  // namespace zel
