#pragma once

#include <string>
#include <string_view>

namespace platform {

// The SHA-1 digest of the text's bytes, as 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view text);

}  // namespace platform
