#include "zel/crypto/CryptoByteArrayIntrinsicXOR32CustomSpaced.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace zel {
namespace {

// Stored packs depend on this value.
constexpr uint32_t ADDEND_MULTIPLIER = 1664525;
constexpr size_t WORD = sizeof(uint32_t);

static_assert(std::endian::native == std::endian::little, "words are read in the machine's order");

}  // namespace

CryptoByteArrayIntrinsicXOR32CustomSpaced::CryptoByteArrayIntrinsicXOR32CustomSpaced(
    int64_t xorKey, int64_t firstAddend, int headBytes, int intervalWords)
    : key(static_cast<uint32_t>(xorKey)),
      key2(static_cast<uint32_t>(firstAddend)),
      start(static_cast<size_t>(headBytes) / WORD * WORD),
      interval(static_cast<size_t>(intervalWords)) {
    if (headBytes < 0 || intervalWords < 1) throw std::invalid_argument("invalid cipher pattern");
}

template <class Transform>
void CryptoByteArrayIntrinsicXOR32CustomSpaced::transformWords(Buffer bytes,
                                                               Transform transform) const {
    uint32_t addend = key2;
    const auto touch = [&](size_t offset) {
        uint32_t word = 0;
        std::memcpy(&word, &bytes[offset], WORD);
        word = transform(word, addend);
        std::memcpy(&bytes[offset], &word, WORD);
        addend *= ADDEND_MULTIPLIER;
    };
    for (size_t at = 0; at < start && at + WORD <= bytes.size(); at += WORD) touch(at);
    // Unlike the head, this phase leaves out a word that ends exactly at the end of the buffer.
    for (size_t at = start; at + WORD < bytes.size(); at += WORD * interval) touch(at);
}

void CryptoByteArrayIntrinsicXOR32CustomSpaced::encrypt(Buffer bytes) const {
    transformWords(bytes,
                   [mask = key](uint32_t word, uint32_t addend) { return (word + addend) ^ mask; });
}

void CryptoByteArrayIntrinsicXOR32CustomSpaced::decrypt(Buffer bytes) const {
    transformWords(bytes,
                   [mask = key](uint32_t word, uint32_t addend) { return (word ^ mask) - addend; });
}

}  // namespace zel
