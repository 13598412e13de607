#pragma once

#include "platform/base/Delegate.h"

namespace platform {

// Calls back once, between frames, when its delay has passed on the Clock. It does not depend on
// frames being run, and ends with its owner.
class Timer : public virtual Trackable {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // A running timer starts over. The callback may start the timer again or destroy it.
    void start(double delaySeconds, Delegate<void()> callback);
    void stop();
    bool running() const { return running_; }

private:
    void poll();

    Delegate<void()> onTimer;
    double dueSeconds = 0;
    bool running_ = false;
};

}  // namespace platform
