#pragma once

#include "platform/base/Log.h"

namespace zel {

// Writes the values as one debug line, joined by commas, when the condition holds.
template <class First, class... Rest>
void ctrace(bool condition, const First& first, const Rest&... rest) {
    if (condition) platform::log(first, platform::concat(',', rest)...);
}

}  // namespace zel
