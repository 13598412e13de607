#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/Recipe.h"

namespace bake {

// The sounds of the game's sound table: as loose files for the debug build, and as the sound pack.
class SoundPack {
public:
    // Reads and checks every recipe.
    explicit SoundPack(const std::filesystem::path& assets);

    // Into the device's application folder.
    void write() const;

private:
    struct Entry {
        std::string path;
        Recipe recipe;
    };

    std::vector<Entry> entries;
};

}  // namespace bake
