#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace bake {

// The files with this extension (".png") anywhere below a folder, sorted, so that a bake does not
// depend on the order in which the file system lists them.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder,
                                              std::string_view extension);

}  // namespace bake
