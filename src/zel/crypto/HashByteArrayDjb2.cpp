#include "zel/crypto/HashByteArrayDjb2.h"

namespace zel {
namespace {

// Stored saves depend on these values.
constexpr uint32_t SEED = 5381;
constexpr uint32_t MULTIPLIER = 33;

}  // namespace

int32_t HashByteArrayDjb2::hash(platform::ByteView bytes) {
    uint32_t sum = SEED;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) sum = sum * MULTIPLIER + *byte;
    return static_cast<int32_t>(sum);
}

}  // namespace zel
