/*
 * Advances a phase between 0 and 1 by one sample per call and shapes it into the chosen wave. The
 * pulse and triangle start from their plain forms and add corrections near each step or corner.
 */
#include "bake/sound/Oscillator.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Audio.h"
#include "platform/base/Numbers.h"

namespace bake {
namespace {

// Also brings negative phases into range: -0.25 becomes 0.75.
double wrap(double phase) {
    return phase - std::floor(phase);
}

// What to add near a rising step of height 2 at phase 0 (a polynomial band-limited step).
double stepCorrection(double phase, double advance) {
    // At the step itself this gives -1, which puts a pulse that has just risen to 1 midway at 0.
    if (phase < advance) return -std::pow(1 - phase / advance, 2);
    if (phase > 1 - advance) return std::pow(1 - (1 - phase) / advance, 2);
    return 0;
}

// What to add near a corner at phase 0 where the slope grows by 1 a sample.
double cornerCorrection(double phase, double advance) {
    const double distance = std::min(phase, 1 - phase) / advance;
    return distance < 1 ? std::pow(1 - distance, 3) / 6 : 0;
}

double pulse(double phase, double advance, double duty) {
    // The average of the plain pulse, -0.5 for a duty of 0.25; taking it off keeps the wave
    // centred on zero.
    const double mean = 2 * duty - 1;
    return (phase < duty ? 1 : -1) - mean + stepCorrection(phase, advance) -
           stepCorrection(wrap(phase - duty), advance);
}

double triangle(double phase, double advance) {
    // The trough lies at phase 0.75 and the peak at 0.25, so the wave starts at 0 and rises.
    const double fromTrough = wrap(phase + 0.25);
    const double corners =
        cornerCorrection(fromTrough, advance) - cornerCorrection(wrap(fromTrough + 0.5), advance);
    // The slope changes by 8 a cycle at each corner, which is 8 * advance a sample.
    return 1 - 4 * std::abs(fromTrough - 0.5) + 8 * advance * corners;
}

}  // namespace

Oscillator::Oscillator(Wave shape, unsigned seed) : wave(shape), noise(seed) {}

double Oscillator::next(double frequency, double duty) {
    // The part of a cycle that one sample covers: 441 Hz gives 0.01.
    const double advance = frequency / SAMPLE_RATE;
    phase = wrap(phase + advance);
    switch (wave) {
        case Wave::sine: return std::sin(2 * platform::PI * phase);
        case Wave::triangle: return triangle(phase, advance);
        case Wave::pulse: return pulse(phase, advance, duty);
        case Wave::noise: break;
    }
    // Noise draws one number a sample and scales it to -1 to 1; frequency and duty have no effect
    // on it.
    return 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1;
}

}  // namespace bake
