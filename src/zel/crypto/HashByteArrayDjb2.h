#pragma once

#include <cstdint>

#include "platform/base/Bytes.h"

namespace zel {

// The hash in front of a save: the djb2 step over the bytes from the last to the first.
class HashByteArrayDjb2 {
public:
    static int32_t hash(platform::ByteView bytes);
};

}  // namespace zel
