#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/base/Bytes.h"

struct mpg123_handle_struct;

namespace platform {

// Turns MP3 bytes that it does not own into frames at AUDIO_RATE, without the encoder's padding.
class Mp3Decoder {
public:
    // Throws DecodeError when the decoder cannot be set up.
    explicit Mp3Decoder(ByteView mp3);
    Mp3Decoder(const Mp3Decoder&) = delete;

    // Goes through the whole file, but decodes none of it. 0 for bytes that are no MP3.
    int64_t countFrames();
    // What the file cannot supply is silence. Fastest when it carries on from the last read.
    void read(int64_t firstFrame, std::span<float> samples);

private:
    ByteReader source;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle;
    int64_t nextFrame = 0;
};

}  // namespace platform
