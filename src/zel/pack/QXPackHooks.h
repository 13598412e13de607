#pragma once

#include <memory>

#include "platform/base/Bytes.h"
#include "platform/base/Delegate.h"

// How a pack is enciphered and deciphered: in place, keeping every length. An empty hook does
// nothing. A cipher is handed in as `packHook(cipher, &CryptoByteArray::decrypt)`.
namespace zel {

using QXPackHook = platform::Delegate<void(platform::Bytes& buffer)>;
using QXPackHeaderHook = platform::Delegate<void(platform::Bytes& buffer, int start, int length)>;

// The hook that calls one operation of a cipher, which must outlive it; empty without a cipher.
template <class Held, class Cipher, class Buffer, class... Range>
platform::Delegate<void(platform::Bytes&, Range...)> packHook(
    const std::shared_ptr<Held>& cipher, void (Cipher::*operation)(Buffer, Range...) const) {
    if (!cipher) return {};
    return [target = cipher.get(), operation](platform::Bytes& buffer, Range... range) {
        (target->*operation)(buffer, range...);
    };
}

}  // namespace zel
