#pragma once

#include <string>

namespace platform {

// Upper-case hexadecimal groups of 8, 4, 4, 4 and 12 digits joined by "-", drawn from Random.
std::string createGuid();

}  // namespace platform
