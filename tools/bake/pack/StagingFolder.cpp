/*
 * Creates an empty sibling of the target, moves its contents over on request and deletes it at the
 * end.
 */
#include "bake/pack/StagingFolder.h"

#include "platform/host/Files.h"

namespace bake {

namespace fs = std::filesystem;

StagingFolder::StagingFolder(const fs::path& destination) {
    fs::create_directories(destination);
    // The canonical path has no trailing slash, so the suffix below names a sibling and not a
    // child.
    target = fs::canonical(destination);
    path_ = target.string() + ".staging";
    fs::remove_all(path_);
    fs::create_directory(path_);
}

StagingFolder::~StagingFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void StagingFolder::publish() const {
    for (const std::string& name : platform::Files::list(path_)) {
        // A rename replaces a file but not a filled folder.
        if (fs::is_directory(target / name)) fs::remove_all(target / name);
        fs::rename(path_ / name, target / name);
    }
}

}  // namespace bake
