/*
 * Makes a test tone and measures recorded sound. A test can play the tone, let AudioCapture
 * collect the mixed blocks, and then judge them by their peak or by their largest jump between
 * neighbours.
 */
#include "support/TestSound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/Mp3Encoder.h"
#include "platform/base/Numbers.h"
#include "platform/host/audio/Audio.h"

namespace test {
namespace {

constexpr double FRAMES_PER_CYCLE = 100;

}  // namespace

platform::Bytes toneMp3(double seconds) {
    // Rounded, since a product just below a whole number would otherwise lose a frame.
    bake::Audio tone(static_cast<size_t>(std::lround(seconds * bake::SAMPLE_RATE)));
    for (size_t frame = 0; frame < tone.frames(); ++frame) {
        // Frame 25 is a quarter of a cycle, where the sine reaches exactly TONE_LEVEL.
        const double phase = 2 * platform::PI * static_cast<double>(frame) / FRAMES_PER_CYCLE;
        tone.left[frame] = tone.right[frame] = static_cast<float>(TONE_LEVEL * std::sin(phase));
    }
    return bake::encodeMp3(tone);
}

double largestStep(std::span<const float> samples) {
    double largest = 0;
    // Neighbours of one side lie AUDIO_SIDES apart; comparing adjacent samples would measure left
    // against right. The pure tone gives at most about 0.25 * 2 * pi / 100 = 0.016.
    for (size_t i = platform::AUDIO_SIDES; i < samples.size(); ++i) {
        largest =
            std::max(largest, std::abs(double(samples[i]) - samples[i - platform::AUDIO_SIDES]));
    }
    return largest;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

AudioCapture::AudioCapture() {
    platform::Audio::i().onMixed.add({this, [this](std::span<const float> block) {
                                          samples.insert(samples.end(), block.begin(), block.end());
                                      }});
}

double AudioCapture::takePeak() {
    // An empty record would otherwise have peak 0 and pass for silence.
    if (samples.empty()) throw std::logic_error("no time has passed, so nothing was mixed");
    // The exchanged vector lives until the whole expression ends, so the span stays valid while it
    // is read.
    return peakOf(std::exchange(samples, {}));
}

}  // namespace test
