#pragma once

#include "platform/base/Bytes.h"

namespace platform::Picture {

struct Header {
    int width;
    int height;
};

// The size that a decoder would allocate for, found without decoding. Throws DecodeError unless the
// file is a whole PNG, JPEG or GIF: the decoders themselves do not notice that a file was cut.
Header readHeader(ByteView file);

}  // namespace platform::Picture
