#pragma once

#include <filesystem>

namespace bake {

// A new, empty folder beside the real one. A bake works in it, so that no file of an earlier bake
// can get into a pack, and a bake that fails leaves the real folder as it was.
class StagingFolder {
public:
    explicit StagingFolder(const std::filesystem::path& destination);
    StagingFolder(const StagingFolder&) = delete;
    ~StagingFolder();

    const std::filesystem::path& path() const { return path_; }

    // Moves every file and folder over, each in place of the one of its name.
    void publish() const;

private:
    std::filesystem::path target;
    std::filesystem::path path_;
};

}  // namespace bake
