#pragma once

#include <string>
#include <string_view>

#include "platform/codec/Value.h"

namespace drive {

class TestDevice;

// Carries out one line of the driver's language. The answer is an object, which has "error" when
// the command failed. Only a platform::FatalError is thrown.
platform::Value execute(TestDevice& device, std::string_view line);

// The language, a line for each command.
std::string describeCommands();

}  // namespace drive
