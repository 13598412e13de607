#pragma once

#include <string>
#include <vector>

#include "platform/codec/Value.h"

namespace bench {

// Runs a program to its end, with a library preloaded if one is named, and reads its output as
// JSON. Throws when it fails.
platform::Value runProcess(std::vector<std::string> command, const std::string& preload = {});

}  // namespace bench
