/*
 * Checks that a PNG is complete by walking its chunks up to IEND, and returns the width and height
 * stored at its start.
 */
#include "platform/codec/PictureHeader.h"

namespace platform::Picture {
namespace {

// The length is given because the literal contains zero bytes, at which it would otherwise end.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr size_t PNG_SIGNATURE_BYTES = 8;

}  // namespace

Header readHeader(ByteView file) {
    if (!asText(file).starts_with(PNG_START)) throw DecodeError("not a PNG picture");
    ByteReader in(file);
    in.readBytes(PNG_START.size());
    const Header header{in.readI32(), in.readI32()};
    // Back to the first chunk, so that the walk passes over it like the others.
    in.setPosition(PNG_SIGNATURE_BYTES);
    for (std::string_view chunk; chunk != "IEND";) {
        const auto length = static_cast<uint32_t>(in.readI32());
        chunk = asText(in.readBytes(4));
        in.readBytes(length);
        in.readI32();  // the checksum
    }
    return header;
}

}  // namespace platform::Picture
