#pragma once

#include <filesystem>
#include <vector>

#include "bake/art/Artwork.h"
#include "bake/layout/LayoutFile.h"

namespace bake {

// Everything in the application folder that is seen: the image and symbol packs, the fonts, and
// the few pictures that the platform reads as loose files.
class ArtPacks {
public:
    // Reads and checks every source.
    explicit ArtPacks(const std::filesystem::path& assets);
    ArtPacks(const ArtPacks&) = delete;

    // Into the device's application folder, which must hold nothing of an earlier export.
    void write() const;

private:
    void writeFonts() const;
    void writeLoosePictures() const;
    void exportPacks() const;

    Artwork artwork;
    // These point into the artwork.
    std::vector<LayoutFile> screens;
    std::vector<LayoutFile> items;
};

}  // namespace bake
