#include "zel/crypto/CryptoByteArrayXOR.h"

#include <stdexcept>

#include "platform/base/Text.h"

namespace zel {

CryptoByteArrayXOR& CryptoByteArrayXOR::initKeyByString(std::string_view text) {
    const std::u16string units = platform::toUtf16(text);
    return initKeyByVector(std::make_shared<Key>(units.begin(), units.end()));
}

CryptoByteArrayXOR& CryptoByteArrayXOR::initKeyByVector(std::shared_ptr<const Key> units,
                                                        bool clone) {
    key = clone ? std::make_shared<const Key>(*units) : std::move(units);
    return *this;
}

void CryptoByteArrayXOR::encrypt(Buffer bytes) const {
    if (bytes.empty()) return;
    if (!key || key->empty()) throw std::logic_error("the cipher has no key");
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<uint8_t>((*key)[i % key->size()]);
}

}  // namespace zel
