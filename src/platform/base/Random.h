#pragma once

#include <cstdint>

#include "platform/base/Delegate.h"

namespace platform {

// The run's one source of randomness. A seed gives the same numbers on every machine.
class Random {
public:
    static Random& i();

    // Starts from the system's entropy.
    Random();
    void seed(uint64_t value);

    // Uniform in [0, 1).
    double next();
    uint64_t nextBits();
    // One draw, which is true with that probability.
    bool chance(double probability) { return next() < probability; }

    // While set, answers for `next`: how a test picks the outcome of a draw.
    Delegate<double()> script;

private:
    uint64_t state = 0;
};

}  // namespace platform
