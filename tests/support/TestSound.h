#pragma once

#include <span>
#include <vector>

#include "platform/base/Bytes.h"
#include "platform/base/Trackable.h"

namespace test {

inline constexpr double TONE_LEVEL = 0.25;

// An MP3 file of a 441 Hz sine that peaks at TONE_LEVEL. It starts at phase 0.
platform::Bytes toneMp3(double seconds);

// The largest change from one sample of a side to its next in interleaved left and right
// samples, which is heard as a click when it is far larger than the sound's own.
double largestStep(std::span<const float> samples);

// The level of the loudest sample.
float peakOf(std::span<const float> samples);

// Records what the run's mixer puts out, from now on.
class AudioCapture : public virtual platform::Trackable {
public:
    AudioCapture();

    // The level of the loudest sample since the last call; empties `samples`.
    double takePeak();

    // Left and right, interleaved.
    std::vector<float> samples;
};

}  // namespace test
