/*
 * Loads the font sources below an art folder and finds a face by its name. The library is built
 * first, because FontFace::load takes the glyph sheet from it.
 */
#include "bake/art/Artwork.h"

#include <algorithm>

#include "bake/source/SourceError.h"
#include "bake/source/SourceFiles.h"

namespace bake {

Artwork::Artwork(const std::filesystem::path& folder) : library_(folder) {
    for (const auto& file : filesBelow(folder / "font", ".toml")) {
        FontFace face = FontFace::load(file, library_);
        // Keeps names unique, so that findFace has one answer.
        if (findFace(face.name)) throw SourceError(file, "another font is named " + face.name);
        faces_.push_back(std::move(face));
    }
}

const FontFace* Artwork::findFace(std::string_view name) const {
    const auto face = std::ranges::find(faces_, name, &FontFace::name);
    return face == faces_.end() ? nullptr : &*face;
}

}  // namespace bake
