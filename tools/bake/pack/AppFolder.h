#pragma once

#include <filesystem>

namespace bake {

// Makes all that the game reads from its application folder out of the sources in `assets`. The
// same sources always give the same bytes. Whatever it throws, the folder is left as it was.
void bakeAppFolder(const std::filesystem::path& assets, const std::filesystem::path& appFolder);

}  // namespace bake
