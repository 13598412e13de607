/*
 * Lists files by extension in a whole folder tree, in a fixed order, and reports a missing folder
 * as a SourceError.
 */
#include "bake/source/SourceFiles.h"

#include <algorithm>

#include "bake/source/SourceError.h"

namespace bake {

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder,
                                              std::string_view extension) {
    if (!std::filesystem::is_directory(folder)) throw SourceError(folder, "the folder is missing");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The extension is compared with its dot, so "png" would match nothing.
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
