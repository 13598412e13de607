/*
 * Decodes a new stretch when the wanted frame lies outside the one held; the initial start of
 * -8192 makes frame 0 miss too.
 */
#include "platform/host/audio/Mp3Stream.h"

namespace platform {

std::span<const float> Mp3Stream::from(int64_t frame) {
    if (frame < stretchStart || frame >= stretchStart + STRETCH_FRAMES) {
        stretchStart = frame;
        decoder.read(frame, stretch);
    }
    return std::span(stretch).subspan(static_cast<size_t>((frame - stretchStart) * AUDIO_SIDES));
}

}  // namespace platform
