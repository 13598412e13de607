#pragma once

#include <filesystem>
#include <string>

#include "bake/layout/Layout.h"

namespace bake {

class Artwork;

// A layout source, worked out for each shape of screen; assets/layouts/README.md describes it.
struct LayoutFile {
    static LayoutFile load(const std::filesystem::path& file, const Artwork& artwork);

    const Layout& on(Shape shape) const { return layouts.at(static_cast<size_t>(shape)); }
    std::string symbolName() const { return file.stem().string(); }

    // 640 x 960 and 640 x 1136 screens read one image pack, which holds the pictures of only one.
    void checkTallSharesPictures() const;

    std::filesystem::path file;
    std::vector<Layout> layouts;
};

}  // namespace bake
