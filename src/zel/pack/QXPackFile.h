#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

namespace zel {

// One entry of a pack.
struct QXPackFile {
    // An entry without a body, its names taken from the path.
    static QXPackFile fromPath(std::string_view path);

    std::string path;
    std::string fileName;
    std::string fileNameWithoutExt;
    std::string extension;
    int32_t size = 0;
    // Empty until the entry is materialised; none when the usage list leaves it out.
    std::optional<platform::Bytes> bytes;
};

}  // namespace zel
