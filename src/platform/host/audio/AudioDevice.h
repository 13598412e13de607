#pragma once

#include <cstdint>

namespace platform {

class Mixer;

// The sound card, which pulls samples from a mixer on a thread of its own for as long as it lives.
class AudioDevice {
public:
    // Throws std::runtime_error when there is none.
    explicit AudioDevice(Mixer& mixer);
    AudioDevice(const AudioDevice&) = delete;
    // Fades out whatever plays, and gives the card the time to play the fade.
    ~AudioDevice();

private:
    Mixer& mixer;
    uint32_t id = 0;
};

}  // namespace platform
