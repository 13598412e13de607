#pragma once

#include "zel/signal/Signal.h"
#include "zel/utils/IUpdate.h"

namespace zel {

template <class T>
class JugglingPool;

// A counted timer on frame time. It expires once the delay is strictly exceeded, at most once an
// update, and carries the overshoot into the next delay.
class ManualTimer : public IUpdate {
public:
    using Listener = Signal<ManualTimer&>::Listener;

    // Replaces all listeners and runs at once. A count of 0 never completes.
    ManualTimer& init(double delaySeconds, int count, const Listener& onTimerFunc = {},
                      const Listener& onTimerCompleteFunc = {});
    // Begins the delay and the count again, without starting or pausing.
    ManualTimer& reset();
    ManualTimer& start();
    ManualTimer& stop();

    void update(double ds) override;

    double delay = 0;
    int repeatCount = 0;
    int repeatCountCur = 0;
    // Seconds to the next expiry; negative while the timer is behind.
    double delayCur = 0;
    bool completed = false;
    bool isPlaying = false;

    Signal<ManualTimer&> onTimer;
    Signal<ManualTimer&> onTimerComplete;

private:
    friend class JugglingPool<ManualTimer>;

    void expire();

    Listener returnToPool;
};

}  // namespace zel
