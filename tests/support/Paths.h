#pragma once

#include <string>
#include <string_view>

// Where tests find the checkout and what was built from it.
namespace test {

// sourcePath("assets/server")
std::string sourcePath(std::string_view relative);
// buildPath("bin/flitwen"), buildPath("app")
std::string buildPath(std::string_view relative);

}  // namespace test
