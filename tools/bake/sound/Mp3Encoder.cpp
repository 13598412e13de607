#include "bake/sound/Mp3Encoder.h"

#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace bake {
namespace {

constexpr int VBR_QUALITY = 3;  // 0 is the best, 9 the smallest
// The encoder's documented worst case: 1.25 bytes a sample and this much, for each of two calls.
constexpr size_t SPARE_BYTES = 7200;

size_t checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed");
    return static_cast<size_t>(result);
}

}  // namespace

platform::Bytes encodeMp3(const Audio& audio) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(),
                                                                            lame_close);
    lame_global_flags* lame = encoder.get();
    lame_set_in_samplerate(lame, SAMPLE_RATE);
    lame_set_out_samplerate(lame, SAMPLE_RATE);
    lame_set_num_channels(lame, 2);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_q(lame, VBR_QUALITY);
    checked(lame_init_params(lame));

    platform::Bytes mp3(audio.frames() * 5 / 4 + 2 * SPARE_BYTES);
    size_t size = checked(lame_encode_buffer_ieee_float(lame, audio.left.data(), audio.right.data(),
                                                        static_cast<int>(audio.frames()),
                                                        mp3.data(), static_cast<int>(mp3.size())));
    size +=
        checked(lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size() - size)));
    mp3.resize(size);
    // The first frame was left blank for this header, which is known only now.
    lame_get_lametag_frame(lame, mp3.data(), mp3.size());
    return mp3;
}

}  // namespace bake
