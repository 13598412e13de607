#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "zel/crypto/CryptoByteArray.h"

namespace zel {

// XOR with a repeating key, of whose units the low 8 bits count. Using it without a key throws.
class CryptoByteArrayXOR final : public CryptoByteArray {
public:
    using Key = std::vector<int>;

    // The key is the text's UTF-16 code units.
    CryptoByteArrayXOR& initKeyByString(std::string_view text);
    // Unless it is cloned, the key stays shared with the caller.
    CryptoByteArrayXOR& initKeyByVector(std::shared_ptr<const Key> units, bool clone = false);

    void encrypt(Buffer bytes) const override;
    void decrypt(Buffer bytes) const override { encrypt(bytes); }

private:
    std::shared_ptr<const Key> key;
};

}  // namespace zel
