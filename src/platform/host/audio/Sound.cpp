/*
 * Counts the frames first, which decides whether a sound is decoded whole or kept as MP3 bytes.
 */
#include "platform/host/audio/Sound.h"

#include "platform/host/audio/Mp3Decoder.h"

namespace platform {
namespace {

// A second of samples takes 350 kB.
constexpr int64_t LONGEST_DECODED_FRAMES = 4 * AUDIO_RATE;

}  // namespace

Sound::Sound(ByteView mp3) {
    Mp3Decoder decoder(mp3);
    frames_ = decoder.countFrames();
    if (frames_ == 0) throw DecodeError("not an MP3 sound");
    // 4 * 44100 = 176400 frames are still decoded here; one more makes the sound streamed.
    if (frames_ > LONGEST_DECODED_FRAMES) {
        compressed_ = toBytes(mp3);
    } else {
        samples_.resize(static_cast<size_t>(frames_ * AUDIO_SIDES));
        decoder.read(0, samples_);
    }
}

}  // namespace platform
