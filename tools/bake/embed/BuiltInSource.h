#pragma once

#include <filesystem>
#include <string>

namespace bake {

// The C++ source of the tables in app/BuiltInArtData.h, from the layouts in layouts/builtin of an
// assets folder.
std::string generateBuiltInSource(const std::filesystem::path& assets);

}  // namespace bake
