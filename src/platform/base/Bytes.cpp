/*
 * Reads and writes numbers, raw bytes and length-prefixed text, with the highest byte first. The
 * reader's numbers all pass through `readBytes`, which holds the bounds check.
 */
#include "platform/base/Bytes.h"

#include <bit>

namespace platform {
namespace {

uint64_t fromBigEndian(ByteView bytes) {
    uint64_t value = 0;
    for (const uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

void appendBigEndian(Bytes& bytes, uint64_t value, int size) {
    while (size-- > 0) bytes.push_back(static_cast<uint8_t>(value >> (8 * size)));
}

}  // namespace

void ByteReader::setPosition(size_t value) {
    // The end itself is a valid position, with nothing left to read.
    if (value > bytes.size()) throw EndOfData();
    position_ = value;
}

uint16_t ByteReader::readU16() {
    return static_cast<uint16_t>(fromBigEndian(readBytes(2)));
}

int32_t ByteReader::readI32() {
    return static_cast<int32_t>(fromBigEndian(readBytes(4)));
}

double ByteReader::readDouble() {
    return std::bit_cast<double>(fromBigEndian(readBytes(8)));
}

ByteView ByteReader::readBytes(size_t count) {
    // Checked before the position moves, so a failed read leaves the reader where it was. The
    // result is a view into the reader's data, not a copy.
    if (count > remaining()) throw EndOfData();
    position_ += count;
    return bytes.subspan(position_ - count, count);
}

void ByteWriter::writeU16(uint16_t value) {
    appendBigEndian(bytes, value, 2);
}

void ByteWriter::writeI32(int32_t value) {
    // Negative values go out as two's complement: -2 becomes FF FF FF FE.
    appendBigEndian(bytes, static_cast<uint32_t>(value), 4);
}

void ByteWriter::writeDouble(double value) {
    appendBigEndian(bytes, std::bit_cast<uint64_t>(value), 8);
}

void ByteWriter::writeBytes(ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void ByteWriter::writeUtf(std::string_view text) {
    // The limit counts bytes, not characters, and is checked before anything is written.
    if (text.size() > UINT16_MAX) throw std::length_error("text too long for a 16-bit length");
    writeU16(static_cast<uint16_t>(text.size()));
    writeBytes(asBytes(text));
}

}  // namespace platform
