#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "bake/art/ArtLibrary.h"
#include "bake/font/FontFace.h"

namespace bake {

// Everything that a layout can name: the pictures and the typefaces of an art folder.
class Artwork {
public:
    explicit Artwork(const std::filesystem::path& folder);

    const ArtLibrary& library() const { return library_; }
    const std::vector<FontFace>& faces() const { return faces_; }
    // Null when there is no such face.
    const FontFace* findFace(std::string_view name) const;

private:
    ArtLibrary library_;
    std::vector<FontFace> faces_;
};

}  // namespace bake
