#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Bytes.h"

namespace platform {

// Everything is mixed at this rate, as frames of a left and a right sample where 1 is full scale.
inline constexpr int AUDIO_RATE = 44100;
inline constexpr int AUDIO_SIDES = 2;

// An MP3 recording, ready to be played by Audio. A short one is decoded at once; a long one stays
// compressed and is decoded as it plays.
class Sound {
public:
    // Throws DecodeError when the bytes hold no sound.
    explicit Sound(ByteView mp3);

    int64_t frames() const { return frames_; }
    bool streamed() const { return samples_.empty(); }
    // The one is empty when the other is not.
    const std::vector<float>& samples() const { return samples_; }
    ByteView compressed() const { return compressed_; }

private:
    int64_t frames_ = 0;
    std::vector<float> samples_;
    Bytes compressed_;
};

using SoundPtr = std::shared_ptr<const Sound>;

}  // namespace platform
