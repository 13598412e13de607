/*
 * Sums octaves of Perlin noise at doubling frequencies and rescales the weighted mean to 0 to 1.
 */
#include "platform/base/PerlinNoise.h"

#include <algorithm>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include "platform/base/RunScoped.h"

namespace platform {

PerlinNoise& PerlinNoise::i() {
    return runScoped<PerlinNoise>();
}

double PerlinNoise::noise(double x, double y, double z) const {
    double sum = 0;
    double weights = 0;
    double weight = 1;
    double frequency = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        const auto at = [&](double position) { return static_cast<float>(position * frequency); };
        // The octave number is also the seed, so the octaves don't repeat one pattern at different
        // sizes.
        sum += weight * stb_perlin_noise3_seed(at(x), at(y), at(z), 0, 0, 0, octave);
        weights += weight;
        weight *= falloff;
        frequency *= 2;
    }
    // Without octaves no weight is gathered, and the middle value avoids dividing by zero.
    return weights > 0 ? std::clamp((sum / weights + 1) / 2, 0.0, 1.0) : 0.5;
}

}  // namespace platform
