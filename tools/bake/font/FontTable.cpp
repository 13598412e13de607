/*
 * Builds the bytes of a TrueType file from separate tables. The FontTable methods add to the end
 * of bytes and return the table, so that calls chain in file order. assembleFont writes the
 * directory, then the padded tables, and last patches a checksum of the whole file into "head".
 */
#include "bake/font/FontTable.h"

#include <algorithm>
#include <bit>

namespace bake {
namespace {

constexpr uint32_t TRUETYPE_OUTLINES = 0x00010000;
constexpr uint32_t WHOLE_FILE_CHECKSUM = 0xB1B0AFBA;
constexpr int DIRECTORY_HEADER_BYTES = 12;
constexpr int DIRECTORY_ENTRY_BYTES = 16;
constexpr size_t HEAD_ADJUSTMENT_OFFSET = 8;

// The sum wraps at 32 bits. The length must be a multiple of 4, as each step reads four bytes.
uint32_t checksum(platform::ByteView padded) {
    uint32_t sum = 0;
    for (platform::ByteReader reader(padded); reader.remaining() > 0;) {
        sum += static_cast<uint32_t>(reader.readI32());
    }
    return sum;
}

}  // namespace

FontTable& FontTable::words(std::initializer_list<int> values) {
    for (const int value : values)
        platform::ByteWriter(bytes).writeU16(static_cast<uint16_t>(value));
    return *this;
}

FontTable& FontTable::longs(std::initializer_list<uint32_t> values) {
    for (const uint32_t value : values)
        platform::ByteWriter(bytes).writeI32(static_cast<int32_t>(value));
    return *this;
}

FontTable& FontTable::zeros(size_t count) {
    bytes.resize(bytes.size() + count);
    return *this;
}

FontTable& FontTable::append(platform::ByteView more) {
    platform::ByteWriter(bytes).writeBytes(more);
    return *this;
}

// The tables must include "head", with zeros in its four bytes from offset 8, and each tag must be
// four bytes long.
platform::Bytes assembleFont(std::map<std::string, FontTable> tables) {
    const int count = static_cast<int>(tables.size());
    // For 10 tables the steps are 3, the range is 16 << 3 = 128 and the last value is 160 - 128 =
    // 32.
    const int searchSteps = static_cast<int>(std::bit_width(tables.size())) - 1;
    const int searchRange = DIRECTORY_ENTRY_BYTES << searchSteps;
    FontTable file;
    file.longs({TRUETYPE_OUTLINES})
        .words({count, searchRange, searchSteps, count * DIRECTORY_ENTRY_BYTES - searchRange});

    auto offset = static_cast<uint32_t>(DIRECTORY_HEADER_BYTES + count * DIRECTORY_ENTRY_BYTES);
    uint32_t headOffset = 0;
    for (auto& [tag, table] : tables) {
        // The directory wants the length without padding, so it is taken before the zeros are
        // added. A length of 54 gets 2 of them.
        const auto length = static_cast<uint32_t>(table.bytes.size());
        table.zeros((4 - length % 4) % 4);
        file.append(platform::asBytes(tag)).longs({checksum(table.bytes), offset, length});
        if (tag == "head") headOffset = offset;
        offset += static_cast<uint32_t>(table.bytes.size());
    }
    // The offsets above count on this same map order.
    for (const auto& [tag, table] : tables) file.append(table.bytes);

    FontTable adjustment;
    // Unsigned subtraction wraps, so with this value in place the whole file sums to
    // WHOLE_FILE_CHECKSUM.
    adjustment.longs({WHOLE_FILE_CHECKSUM - checksum(file.bytes)});
    std::ranges::copy(adjustment.bytes, &file.bytes[headOffset + HEAD_ADJUSTMENT_OFFSET]);
    return file.bytes;
}

}  // namespace bake
