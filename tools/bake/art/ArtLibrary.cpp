/*
 * Reads the pictures below a folder into a map by file name and hands out shared pointers to their
 * pixels. Loading happens in the constructor, so a bad file stops it there and lookups need no
 * file access.
 */
#include "bake/art/ArtLibrary.h"

#include "bake/source/SourceError.h"
#include "bake/source/SourceFiles.h"
#include "platform/codec/Picture.h"
#include "platform/host/Files.h"

namespace bake {
namespace {

platform::BitmapDataPtr loadPicture(const std::filesystem::path& file) {
    try {
        return platform::Picture::decode(platform::Files::read(file));
    } catch (const platform::DecodeError& error) {
        // Adds the file to the decoder's message, which does not know it.
        throw SourceError(file, std::string("not a readable picture: ") + error.what());
    }
}

}  // namespace

ArtLibrary::ArtLibrary(const std::filesystem::path& folder) {
    for (const auto& file : filesBelow(folder, ".png")) {
        const std::string name = file.stem().string();
        // An existing entry is left as it is, so after a clash the entry still holds the first
        // file, which the error names.
        const auto [entry, isNew] = pictures_.emplace(name, Picture{file, loadPicture(file)});
        if (!isNew) throw SourceError(file, "has the same name as " + entry->second.file.string());
        entry->second.pixels->className = name;
    }
}

platform::BitmapDataPtr ArtLibrary::find(const std::string& name) const {
    const auto entry = pictures_.find(name);
    return entry == pictures_.end() ? nullptr : entry->second.pixels;
}

}  // namespace bake
