#include "platform/codec/PictureHeader.h"

namespace platform::Picture {
namespace {

constexpr std::string_view PNG_START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr size_t PNG_SIGNATURE_BYTES = 8;
constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::string_view JPEG_SCAN = "\xFF\xDA";
constexpr std::string_view JPEG_END = "\xFF\xD9";
constexpr std::string_view GIF_START = "GIF8";

Header readPng(ByteReader in) {
    in.readBytes(PNG_START.size());
    const Header header{in.readI32(), in.readI32()};
    in.setPosition(PNG_SIGNATURE_BYTES);
    for (std::string_view chunk; chunk != "IEND";) {
        const auto length = static_cast<uint32_t>(in.readI32());
        chunk = asText(in.readBytes(4));
        in.readBytes(length);
        in.readI32();  // the checksum
    }
    return header;
}

bool isJpegFrame(uint8_t marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Header readJpeg(ByteReader in) {
    in.readBytes(JPEG_START.size());
    while (in.readU8() == 0xFF) {
        uint8_t marker = in.readU8();
        while (marker == 0xFF) marker = in.readU8();
        // Only segments with a length may come before the frame; a decoder would hunt past others.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
        const size_t length = in.readU16();
        if (length < 2) break;
        ByteReader segment(in.readBytes(length - 2));
        if (!isJpegFrame(marker)) continue;

        const std::string_view rest = asText(in.readBytes(in.remaining()));
        if (rest.find(JPEG_END, rest.find(JPEG_SCAN)) == rest.npos) throw EndOfData();
        segment.readU8();  // bits a sample
        const int height = segment.readU16();
        return {segment.readU16(), height};
    }
    throw DecodeError("bad JPEG header");
}

// The size of the first image, which need not be that of the file's canvas.
Header readGif(ByteReader in) {
    const auto readSide = [&] {
        const int low = in.readU8();
        return in.readU8() << 8 | low;
    };
    const auto skipColorTable = [&](uint8_t flags) {
        if (flags & 0x80) in.readBytes(size_t{6} << (flags & 7));
    };
    const auto skipData = [&] {
        in.readU8();  // the kind of extension, or the image's code size
        while (const uint8_t length = in.readU8()) in.readBytes(length);
    };
    skipColorTable(in.readBytes(13)[10]);
    uint8_t block = in.readU8();
    for (; block == '!'; block = in.readU8()) skipData();
    if (block != ',') throw DecodeError("bad GIF header");
    in.readBytes(4);  // the image's position
    const Header header{readSide(), readSide()};
    skipColorTable(in.readU8());
    skipData();
    return header;
}

}  // namespace

Header readHeader(ByteView file) {
    if (asText(file).starts_with(PNG_START)) return readPng(ByteReader(file));
    if (asText(file).starts_with(JPEG_START)) return readJpeg(ByteReader(file));
    if (asText(file).starts_with(GIF_START)) return readGif(ByteReader(file));
    throw DecodeError("not a PNG, JPEG or GIF picture");
}

}  // namespace platform::Picture
