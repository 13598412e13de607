#pragma once

#include <random>

namespace bake {

enum class Wave { sine, triangle, pulse, noise };

// The raw tone of one note. Steps and corners are rounded over two samples, which keeps the
// aliasing of the chip waves out of hearing.
class Oscillator {
public:
    // The seed picks the noise, so that a recipe always gives the same samples.
    Oscillator(Wave shape, unsigned seed);

    double next(double frequency, double duty);

private:
    Wave wave;
    double phase = 0;
    std::mt19937 noise;
};

}  // namespace bake
