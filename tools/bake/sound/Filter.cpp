/*
 * Runs one sample at a time through two integrator states, so samples must come in order and each
 * signal needs its own Filter.
 */
#include "bake/sound/Filter.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Audio.h"
#include "platform/base/Numbers.h"

namespace bake {
namespace {

constexpr double LOWEST_CUTOFF = 10;
// This is 19845 Hz; the tangent in next() grows without bound towards half the sample rate.
constexpr double HIGHEST_CUTOFF = 0.45 * SAMPLE_RATE;

}  // namespace

Filter::Filter(FilterKind pass, double resonance) : kind(pass), damping(1 / resonance) {}

double Filter::next(double input, double cutoff) {
    cutoff = std::clamp(cutoff, LOWEST_CUTOFF, HIGHEST_CUTOFF);
    // The tangent is recomputed only when the cutoff moves. The initial 0 lies below the lowest
    // cutoff, so the first call always tunes.
    if (cutoff != tunedCutoff) {
        tunedCutoff = cutoff;
        tuning = std::tan(platform::PI * cutoff / SAMPLE_RATE);
    }
    const double band =
        (bandState + tuning * (input - lowState)) / (1 + tuning * (tuning + damping));
    const double low = lowState + tuning * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;

    if (kind == FilterKind::low) return low;
    if (kind == FilterKind::band) return damping * band;
    // The three outputs add up to the input.
    return input - damping * band - low;
}

}  // namespace bake
