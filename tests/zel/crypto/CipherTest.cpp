/*
 * Checks that two byte-array ciphers restore what they encrypt, and pins exact bytes for them and
 * for a hash. Buffers are changed in place, so a copy of the plain bytes is kept for comparison.
 * All-zero and all-ones input makes it visible which bytes were touched.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "zel/crypto/CryptoByteArrayIntrinsicXOR32CustomSpaced.h"
#include "zel/crypto/CryptoByteArrayXOR.h"
#include "zel/crypto/HashByteArrayDjb2.h"

namespace zel {
namespace {

using platform::Bytes;
using WordCipher = CryptoByteArrayIntrinsicXOR32CustomSpaced;

TEST(Ciphers, RestoreBuffersOfEveryLength) {
    const WordCipher words(4702615389, 3516084, 128, 2);
    CryptoByteArrayXOR repeating;
    repeating.initKeyByString("key");
    for (const CryptoByteArray* cipher :
         std::initializer_list<const CryptoByteArray*>{&words, &repeating}) {
        for (size_t length = 0; length < 160; ++length) {
            Bytes plain(length);
            std::iota(plain.begin(), plain.end(), uint8_t{200});
            Bytes bytes = plain;
            cipher->encrypt(bytes);
            // Below four bytes there is no whole word, so the word cipher leaves the buffer as it
            // is.
            EXPECT_TRUE(length < 4 || bytes != plain) << length;
            cipher->decrypt(bytes);
            EXPECT_EQ(bytes, plain) << length;
        }
        EXPECT_THROW(cipher->encryptPartial({}), std::logic_error);
    }
}

TEST(WordCipher, TouchesTheHeadAndThenEverySecondWordButNeverTheLast) {
    // Each word is a '#' when it is touched; a head of 10 bytes is two words.
    const std::pair<size_t, const char*> cases[] = {
        {3, "."},    {4, "#"},     {7, "#."},     {8, "##"},
        {12, "##."}, {13, "###."}, {20, "###.."}, {24, "###.#."},
    };
    // Past the head a word is touched only if more bytes follow it: at 12 bytes word 2 is the last
    // and stays, at 13 one extra byte lets it change.
    for (const auto& [length, pattern] : cases) {
        Bytes bytes(length);
        WordCipher(-1, 0, 10, 2).encrypt(bytes);
        for (size_t i = 0; i < length; ++i) {
            EXPECT_EQ(bytes[i], pattern[i / 4] == '#' ? 0xFF : 0)
                << "byte " << i << " of " << length;
        }
    }
}

// Stored packs and saves depend on the exact values of the next three tests.
TEST(WordCipher, CarriesItsAddendFromTheHeadIntoTheSparsePhase) {
    // The first word fits an addition, then an XOR: 0xFFFFFFFF + 7350291 wraps to 0x702812, and
    // XOR with 0xA2115AF1 gives 0xA26172E3, stored low byte first.
    Bytes bytes(17, 0xFF);
    WordCipher(2719046385, 7350291, 4, 2).encrypt(bytes);
    EXPECT_EQ(bytes, (Bytes{0xE3, 0x72, 0x61, 0xA2, 0x07, 0xC0, 0x95, 0x3D, 0xFF, 0xFF, 0xFF, 0xFF,
                            0x7B, 0x12, 0x88, 0xB3, 0xFF}));
}

TEST(CryptoByteArrayXOR, RepeatsTheLowBytesOfItsKey) {
    Bytes bytes(7);
    CryptoByteArrayXOR cipher;
    EXPECT_THROW(cipher.encrypt(bytes), std::logic_error);
    // U+0141 is cut to its low byte 0x41, an A, and the zero bytes let the key itself show
    // through.
    cipher.initKeyByString("ab\u0141").encrypt(bytes);
    EXPECT_EQ(platform::asText(bytes), "abAabAa");

    const auto key = std::make_shared<CryptoByteArrayXOR::Key>(1, 0);
    for (const bool clone : {false, true}) {
        Bytes byte{0};
        key->front() = 1;
        // Without a clone the cipher shares the caller's vector, so the later 2 takes effect.
        cipher.initKeyByVector(key, clone);
        key->front() = 2;
        cipher.encrypt(byte);
        EXPECT_EQ(byte[0], clone ? 1 : 2);
    }
}

TEST(HashByteArrayDjb2, RunsBackwardsOverUnsignedBytesAndWraps) {
    EXPECT_EQ(HashByteArrayDjb2::hash({}), 5381);
    // The last byte is mixed in first, and 255 must not be read as -1.
    EXPECT_EQ(HashByteArrayDjb2::hash(Bytes{1, 255}), (5381 * 33 + 255) * 33 + 1);
    EXPECT_EQ(HashByteArrayDjb2::hash(platform::asBytes("a longer text")), -463593134);
}

}  // namespace
}  // namespace zel
