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

    std::filesystem::path file;
    std::vector<Layout> layouts;
};

}  // namespace bake
