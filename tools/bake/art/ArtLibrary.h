#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/BitmapData.h"

namespace bake {

// The PNG files below a folder, each known by its file name without the extension.
class ArtLibrary {
public:
    // Throws a SourceError for a file that is no picture and for two files of one name.
    explicit ArtLibrary(const std::filesystem::path& folder);

    // Null when there is no such picture.
    platform::BitmapDataPtr find(const std::string& name) const;

    struct Picture {
        std::filesystem::path file;
        platform::BitmapDataPtr pixels;
    };
    const std::map<std::string, Picture>& pictures() const { return pictures_; }

private:
    std::map<std::string, Picture> pictures_;
};

}  // namespace bake
