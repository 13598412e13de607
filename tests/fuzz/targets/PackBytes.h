#pragma once

#include <map>
#include <string>

#include "platform/base/Bytes.h"

namespace fuzz {

// A pack's entries by their stored paths, which sort as a packed folder's names do.
using PackEntries = std::map<std::string, platform::Bytes>;

// The pack file that holds them, as a packed folder would be written.
platform::Bytes packOf(const PackEntries& entries);
PackEntries entriesOf(const std::string& packFile);

}  // namespace fuzz
