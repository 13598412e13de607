/*
 * Feeds MP3 bytes held in memory to mpg123 through two reader callbacks and takes stereo float
 * samples out. The callbacks work on the decoder's own `source`, whose address mpg123 keeps, so
 * the object has to stay where it was built. `nextFrame` remembers where the last read left off,
 * so that only a jump costs a seek.
 */
#include "platform/host/audio/Mp3Decoder.h"

#include <algorithm>
#include <cstdio>

#include <mpg123.h>

#include "platform/host/audio/Sound.h"

namespace platform {
namespace {

// A quiet MP3 frame may keep its data this many frames back, so a seek decodes from there.
constexpr long SEEK_LEAD_IN = 16;

// Gives 0 once the bytes are used up, which mpg123 takes as the end of the file.
ssize_t readSource(void* source, void* target, size_t wanted) {
    ByteReader& reader = *static_cast<ByteReader*>(source);
    const ByteView bytes = reader.readBytes(std::min(wanted, reader.remaining()));
    std::ranges::copy(bytes, static_cast<uint8_t*>(target));
    return std::ssize(bytes);
}

// Follows lseek: the result counts from the start, and a target outside the bytes gives -1 and
// leaves the reader where it was. The very end is allowed.
off_t seekSource(void* source, off_t offset, int origin) {
    ByteReader& reader = *static_cast<ByteReader*>(source);
    const auto size = static_cast<off_t>(reader.position() + reader.remaining());
    if (origin == SEEK_CUR) offset += static_cast<off_t>(reader.position());
    if (origin == SEEK_END) offset += size;
    if (offset < 0 || offset > size) return -1;
    reader.setPosition(static_cast<size_t>(offset));
    return offset;
}

}  // namespace

Mp3Decoder::Mp3Decoder(ByteView mp3)
    : source(mp3), handle(mpg123_new(nullptr, nullptr), mpg123_delete) {
    mpg123_handle* mpg = handle.get();
    mpg123_param(mpg, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    mpg123_param(mpg, MPG123_FORCE_RATE, AUDIO_RATE, 0);
    mpg123_param(mpg, MPG123_PREFRAMES, SEEK_LEAD_IN, 0);
    mpg123_format_none(mpg);
    mpg123_format(mpg, AUDIO_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(mpg, readSource, seekSource, nullptr);
    if (mpg123_open_handle(mpg, &source) != MPG123_OK) throw DecodeError("cannot decode MP3");
}

int64_t Mp3Decoder::countFrames() {
    if (mpg123_scan(handle.get()) != MPG123_OK) return 0;
    return std::max<int64_t>(mpg123_length(handle.get()), 0);
}

void Mp3Decoder::read(int64_t firstFrame, std::span<float> samples) {
    if (firstFrame != nextFrame) mpg123_seek(handle.get(), firstFrame, SEEK_SET);
    nextFrame = firstFrame + std::ssize(samples) / AUDIO_SIDES;
    int result = MPG123_NEW_FORMAT;
    // mpg123 announces the output format with MPG123_NEW_FORMAT, which is no error, so the loop
    // asks again; any other result ends it.
    while (result == MPG123_NEW_FORMAT && !samples.empty()) {
        size_t bytesRead = 0;
        result = mpg123_read(handle.get(), samples.data(), samples.size_bytes(), &bytesRead);
        samples = samples.subspan(bytesRead / sizeof(float));
    }
    // By now `samples` is only the part that was not filled.
    std::ranges::fill(samples, 0.0f);
}

}  // namespace platform
