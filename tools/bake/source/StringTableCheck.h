#pragma once

#include <filesystem>

namespace bake {

// Throws a SourceError unless every line is one whole row with a key of its own, and English is
// among the languages. The game's reader would take a short row and the next for one.
void checkStringTable(const std::filesystem::path& file);

}  // namespace bake
