#pragma once

#include <array>
#include <span>

#include "platform/host/audio/Mp3Decoder.h"
#include "platform/host/audio/Sound.h"

namespace platform {

// A long sound, decoded a stretch ahead of where it plays. The sound card asks for so little at a
// time that the decoder would otherwise spend most of its time fetching its tables into the cache.
class Mp3Stream {
public:
    explicit Mp3Stream(ByteView mp3) : decoder(mp3) {}

    // The samples from that frame on, as far as they are decoded: at least one frame's.
    std::span<const float> from(int64_t frame);

private:
    static constexpr int64_t STRETCH_FRAMES = 8192;

    Mp3Decoder decoder;
    std::array<float, STRETCH_FRAMES * AUDIO_SIDES> stretch{};
    int64_t stretchStart = -STRETCH_FRAMES;
};

}  // namespace platform
