#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/base/Bytes.h"

namespace bake {

// One table of a font file, written as the runs of big-endian numbers that the format lists.
struct FontTable {
    FontTable& words(std::initializer_list<int> values);
    FontTable& longs(std::initializer_list<uint32_t> values);
    FontTable& zeros(size_t count);
    FontTable& append(platform::ByteView more);

    platform::Bytes bytes;
};

// The font file: a directory of the tables, by their four-letter tags, and then the tables.
platform::Bytes assembleFont(std::map<std::string, FontTable> tables);

}  // namespace bake
