#pragma once

#include "platform/base/Event.h"
#include "platform/host/Timer.h"

namespace zel {

// Ticks between frames at a fixed interval, a number of times or without end. A late tick does not
// delay the next ones.
class IntervalTimer : public virtual platform::Trackable {
public:
    static constexpr int WITHOUT_END = 0;

    // A running timer starts over.
    void start(double intervalMillis, int repeatCount);
    void stop() { timer.stop(); }
    // Already false during the last tick.
    bool running() const { return timer.running(); }

    platform::Event<> onTick;
    // Right after the last tick.
    platform::Event<> onComplete;

private:
    void awaitNextTick();
    void tick();

    platform::Timer timer;
    double startSeconds = 0;
    double intervalSeconds = 0;
    int repeats = WITHOUT_END;
    int count = 0;
};

}  // namespace zel
