#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Delegate.h"

// How a pack is enciphered and deciphered: in place, keeping every length. An empty hook does
// nothing. A cipher is handed in as `{&cipher, &CryptoByteArray::decrypt}`.
namespace zel {

using QXPackHook = platform::Delegate<void(platform::Bytes& buffer)>;
using QXPackHeaderHook = platform::Delegate<void(platform::Bytes& buffer, int start, int length)>;

}  // namespace zel
