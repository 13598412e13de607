#include "zel/crypto/CryptoByteArray.h"

#include <stdexcept>

namespace zel {
namespace {

[[noreturn]] void notImplemented() {
    throw std::logic_error("not implemented");
}

}  // namespace

void CryptoByteArray::encrypt(Buffer) const {
    notImplemented();
}

void CryptoByteArray::decrypt(Buffer) const {
    notImplemented();
}

void CryptoByteArray::encryptPartial(Buffer, int, int) const {
    notImplemented();
}

void CryptoByteArray::decryptPartial(Buffer, int, int) const {
    notImplemented();
}

}  // namespace zel
