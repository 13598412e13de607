#pragma once

#include <string>
#include <string_view>

namespace platform::Json {

// Rewrites the first value of a lenient document as standard JSON. What is wrong even by lenient
// rules is passed on, for the standard reader to refuse.
std::string standardize(std::string_view lenient);

}  // namespace platform::Json
