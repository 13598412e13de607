#pragma once

#include <cstdint>

// What the AMF3 reader and writer agree on.
namespace platform::Amf3 {

enum class Marker : uint8_t {
    undefined = 0x00,
    null = 0x01,
    booleanFalse = 0x02,
    booleanTrue = 0x03,
    integer = 0x04,
    number = 0x05,
    string = 0x06,
    xmlDocument = 0x07,
    date = 0x08,
    array = 0x09,
    object = 0x0A,
    xml = 0x0B,
    dictionary = 0x11,
};

// Lengths, counts and integers take 29 bits at most.
inline constexpr uint32_t U29_RANGE = 1 << 29;
// The low bit of a header: set when the thing follows, clear for a reference to an earlier one.
inline constexpr uint32_t INLINE = 1;
// Further bits of an object's header; the number of its sealed members lies above them.
inline constexpr uint32_t INLINE_TRAITS = 2;
inline constexpr uint32_t EXTERNALIZABLE = 4;
inline constexpr uint32_t DYNAMIC = 8;

// Room for the deepest JSON document inside a save.
inline constexpr int MAX_DEPTH = 128;

}  // namespace platform::Amf3
