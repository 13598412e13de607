#include "support/TestSound.h"

#include <stdexcept>

#include "bake/sound/Mp3Encoder.h"
#include "platform/base/Numbers.h"
#include "platform/host/audio/Audio.h"

namespace test {
namespace {

constexpr double FRAMES_PER_CYCLE = 100;

}  // namespace

platform::Bytes toneMp3(double seconds) {
    bake::Audio tone(static_cast<size_t>(std::lround(seconds * bake::SAMPLE_RATE)));
    for (size_t frame = 0; frame < tone.frames(); ++frame) {
        const double phase = 2 * platform::PI * static_cast<double>(frame) / FRAMES_PER_CYCLE;
        tone.left[frame] = tone.right[frame] = static_cast<float>(TONE_LEVEL * std::sin(phase));
    }
    return bake::encodeMp3(tone);
}

AudioCapture::AudioCapture() {
    platform::Audio::i().onMixed.add({this, [this](std::span<const float> block) {
                                          samples.insert(samples.end(), block.begin(), block.end());
                                      }});
}

double AudioCapture::takePeak() {
    if (samples.empty()) throw std::logic_error("no time has passed, so nothing was mixed");
    float peak = 0;
    for (const float sample : std::exchange(samples, {})) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace test
