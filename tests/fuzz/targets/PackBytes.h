#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/Bytes.h"

namespace zel {
class CryptoByteArray;
}

namespace fuzz {

// A pack's entries by their stored paths, which sort as a packed folder's names do.
using PackEntries = std::map<std::string, platform::Bytes>;

// The pack file that holds them, as a packed folder would be written.
platform::Bytes packOf(const PackEntries& entries);
// Of a pack file as it is stored: with a cipher, enciphered by it.
PackEntries entriesOf(const std::string& packFile,
                      const std::shared_ptr<zel::CryptoByteArray>& cipher = {});

}  // namespace fuzz
