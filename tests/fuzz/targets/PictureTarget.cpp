/*
 * Decodes bytes as a picture, compares its size with the header and the side limit, then copies it
 * and sends the copy through PNG. The seeds are tiny pictures, one made by the encoder and two
 * spelled out as bytes.
 */
#include "platform/codec/Picture.h"
#include "platform/codec/PictureHeader.h"
#include "targets/PictureSeeds.h"
#include "targets/Target.h"

namespace fuzz {
namespace {

using platform::asBytes;
using platform::BitmapData;

// 3 by 2 and green.
constexpr unsigned char GIF[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xF0,
                                 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x03,
                                 0x00, 0x02, 0x00, 0x00, 0x02, 0x02, 0x84, 0x5F, 0x00, 0x3B};

// 3 by 2 and grey.
std::string jpeg() {
    std::string file = "\xFF\xD8\xFF\xE0";
    // The explicit length matters: without it the string would end at the literal's first zero
    // byte.
    file += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    // A segment's length counts its own two bytes: 0x43 is 67, for 2 of length, 1 of table number
    // and 64 entries.
    file += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\xFF');
    file += std::string("\xFF\xC0\x00\x0B\x08\x00\x02\x00\x03\x01\x01\x11\x00", 13);
    for (const char table : {'\x00', '\x10'}) {
        // Each table holds a single one-bit code, for symbol 0: 2 + 1 + 16 + 1 bytes make the
        // 0x14.
        file += std::string("\xFF\xC4\x00\x14", 4) + table + '\x01' + std::string(16, '\x00');
    }
    // One 8 by 8 block covers the whole picture, so the scan data is one byte, 0x3F: two zero bits
    // for the two codes, then ones as padding.
    file += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9", 13);
    return file;
}

std::string png() {
    BitmapData picture(3, 2, true, 0);
    picture.setPixel32(0, 0, 0xFF123456);
    picture.setPixel32(2, 1, 0x80FF0000);
    return std::string(platform::asText(platform::Picture::encodePng(picture)));
}

// The input is a downloaded picture. What decodes is used as a picture: drawn, saved and read
// again.
class PictureTarget final : public Target {
public:
    Inputs seeds() override { return pictureSeeds(); }

    void read(std::string_view input) override {
        platform::BitmapDataPtr picture;
        try {
            picture = platform::Picture::decode(asBytes(input));
        } catch (const platform::DecodeError&) {
            return;
        }
        // Outside the try, so a header that cannot be read after a successful decode is not
        // excused as a refused input.
        const platform::Picture::Header header = platform::Picture::readHeader(asBytes(input));
        require(picture->width() == header.width && picture->height() == header.height,
                "a picture is as large as its header says");
        require(
            picture->width() <= BitmapData::MAX_SIDE && picture->height() <= BitmapData::MAX_SIDE,
            "no side is larger than a picture may be");

        BitmapData copy(picture->width(), picture->height(), true, 0);
        copy.copyPixels(*picture, {0, 0, double(picture->width()), double(picture->height())}, {});
        const platform::BitmapDataPtr again =
            platform::Picture::decode(platform::Picture::encodePng(copy));
        // Only the size is compared, not the pixels.
        require(again->width() == copy.width() && again->height() == copy.height(),
                "a decoded picture survives a save");
    }
};

}  // namespace

Target::Inputs pictureSeeds() {
    return {png(), std::string(platform::asText({GIF, std::size(GIF)})), jpeg()};
}

std::unique_ptr<Target> makePictureTarget() {
    return std::make_unique<PictureTarget>();
}

}  // namespace fuzz
