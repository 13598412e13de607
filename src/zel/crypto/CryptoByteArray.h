#pragma once

#include <cstdint>
#include <span>

#include "platform/base/Trackable.h"

namespace zel {

// Base of the ciphers, which work in place. What a cipher does not override throws.
class CryptoByteArray : public virtual platform::Trackable {
public:
    using Buffer = std::span<uint8_t>;

    virtual void encrypt(Buffer bytes) const;
    virtual void decrypt(Buffer bytes) const;
    // A length of -1 reaches to the end.
    virtual void encryptPartial(Buffer bytes, int start = 0, int length = -1) const;
    virtual void decryptPartial(Buffer bytes, int start = 0, int length = -1) const;
};

}  // namespace zel
