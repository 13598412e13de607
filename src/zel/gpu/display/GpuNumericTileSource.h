#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/gpu/Texture.h"

namespace zel {

// The glyphs that a numeric tile draws from: the ten digits, then the special ones. An entry is
// null where the sheet has no such glyph.
class GpuNumericTileSource {
public:
    // Both append.
    GpuNumericTileSource& initFromVector(std::span<const gpu::TexturePtr> glyphs) {
        textures.insert(textures.end(), glyphs.begin(), glyphs.end());
        return *this;
    }
    GpuNumericTileSource& initFromArray(std::initializer_list<gpu::TexturePtr> glyphs) {
        return initFromVector(glyphs);
    }

    std::vector<gpu::TexturePtr> textures;
};

}  // namespace zel
