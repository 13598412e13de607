#pragma once

#include <string>
#include <string_view>

namespace platform {

// Keeps ASCII letters, digits and @*_+-./ and writes every other UTF-16 code unit as %XX, or from
// 0x100 on as %uXXXX.
std::string percentEscape(std::string_view text);

// The inverse. A percent sign that starts no escape stays as it is.
std::string percentUnescape(std::string_view text);

// For one piece of an address: keeps ASCII letters and digits and writes every other byte as %XX.
std::string percentEncode(std::string_view text);

}  // namespace platform
