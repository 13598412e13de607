#pragma once

namespace zel {

// Measures the time between successive calls, in milliseconds; time above the cap is dropped.
class ElapsedTimer {
public:
    static constexpr int DEFAULT_MAX_DELTA_TICK = 33;

    explicit ElapsedTimer(int cap = DEFAULT_MAX_DELTA_TICK);

    void reset();
    int getElapsed();
    double getElapsedSeconds() { return getElapsed() / 1000.0; }

    int last = 0;
    int curTime = 0;
    int elapsedTime = 0;
    int maxDeltaTick;
};

}  // namespace zel
