/*
 * Draws numbers from one 64-bit state, which `seed` replaces and nextBits advances; a live script
 * answers `next` instead and leaves that state alone.
 */
#include "platform/base/Random.h"

#include <random>

#include "platform/base/RunScoped.h"

namespace platform {

Random& Random::i() {
    return runScoped<Random>();
}

Random::Random() {
    std::random_device entropy;
    seed(uint64_t{entropy()} << 32 | entropy());
}

void Random::seed(uint64_t value) {
    state = value;
}

double Random::next() {
    if (script && !script.expired()) return script();
    // A double holds 53 bits exactly, so the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(nextBits() >> 11) * 0x1p-53;
}

// SplitMix64.
uint64_t Random::nextBits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace platform
