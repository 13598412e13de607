#pragma once

namespace platform {

// Improved Perlin noise. The run has one generator, whose settings all its users share.
struct PerlinNoise {
    static PerlinNoise& i();

    // Each octave has twice the frequency of the one before and `falloff` times its weight.
    int octaves = 4;
    double falloff = 0.5;

    // From 0 to 1, around 0.5; the same point always gives the same value.
    double noise(double x, double y, double z) const;
};

}  // namespace platform
