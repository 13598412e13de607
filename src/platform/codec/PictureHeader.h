#pragma once

#include "platform/base/Bytes.h"

namespace platform::Picture {

struct Header {
    int width;
    int height;
};

// The size that the decoder would allocate for, found without decoding. Throws DecodeError unless
// the file is a whole PNG: the decoder itself does not notice that a file was cut.
Header readHeader(ByteView file);

}  // namespace platform::Picture
