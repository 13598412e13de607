#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

// Byte buffers, and reading and writing the big-endian numbers of every file format here.
namespace platform {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes toBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

// Bytes from outside that are not what they should be.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EndOfData : public DecodeError {
public:
    EndOfData() : DecodeError("End of data was encountered.") {}
};

// A cursor over bytes that it does not own. Reading past the end throws EndOfData.
class ByteReader {
public:
    explicit ByteReader(ByteView source) : bytes(source) {}

    size_t position() const { return position_; }
    void setPosition(size_t value);
    size_t remaining() const { return bytes.size() - position_; }

    uint8_t readU8() { return readBytes(1)[0]; }
    uint16_t readU16();
    int32_t readI32();
    double readDouble();
    ByteView readBytes(size_t count);
    // UTF-8 behind a 16-bit byte count.
    std::string_view readUtf() { return asText(readBytes(readU16())); }

private:
    ByteView bytes;
    size_t position_ = 0;
};

// Appends to a buffer that it does not own.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& target) : bytes(target) {}

    void writeU8(uint8_t value) { bytes.push_back(value); }
    void writeU16(uint16_t value);
    void writeI32(int32_t value);
    void writeDouble(double value);
    void writeBytes(ByteView more);
    // Throws std::length_error beyond 65,535 bytes.
    void writeUtf(std::string_view text);

private:
    Bytes& bytes;
};

}  // namespace platform
