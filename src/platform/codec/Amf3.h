#pragma once

#include "platform/base/Bytes.h"
#include "platform/codec/Value.h"

// The AMF3 serialisation of a Value, in which the save files are kept.
namespace platform::Amf3 {

// Throws std::length_error for a value too large or too deep to be read back.
Bytes encode(const Value& value);

// Reads one value and ignores what follows it. Throws DecodeError for input that is truncated,
// cyclic, too deep, of a kind that Value lacks, or far larger once its references are expanded.
Value decode(ByteView bytes);

}  // namespace platform::Amf3
