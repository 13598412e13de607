#pragma once

#include <cstddef>

#include "zel/crypto/CryptoByteArray.h"

namespace zel {

// The cipher of the packs, over little-endian 32-bit words: each word that it touches gets a
// running addend and is then XORed with the key. It touches every word of the head and only one
// in `interval` after it, which keeps it cheap on large files.
class CryptoByteArrayIntrinsicXOR32CustomSpaced final : public CryptoByteArray {
public:
    // Of the key and the first addend the low 32 bits count; the head is cut to whole words.
    // Throws std::invalid_argument for a negative head or an interval below 1.
    CryptoByteArrayIntrinsicXOR32CustomSpaced(int64_t xorKey, int64_t firstAddend, int headBytes,
                                              int intervalWords);

    void encrypt(Buffer bytes) const override;
    void decrypt(Buffer bytes) const override;

private:
    template <class Transform>
    void transformWords(Buffer bytes, Transform transform) const;

    uint32_t key;
    uint32_t key2;
    size_t start;
    size_t interval;
};

}  // namespace zel
