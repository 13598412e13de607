#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gpu/Texture.h"

namespace zel {

struct GpuAtlasItem;

// The pictures of the decoded atlas pages, by name. A page becomes a texture once, when the first
// of its pictures is asked for. A name on two pages follows the one added or uploaded last.
class GpuTextureTable {
public:
    using PagePtr = std::shared_ptr<GpuAtlasItem>;

    // Throws platform::DecodeError for a region that reaches outside the page.
    void add(const PagePtr& page);
    void upload(const PagePtr& page);
    // Null when no page holds the picture.
    gpu::TexturePtr find(std::string_view name);

private:
    std::map<std::string, PagePtr, std::less<>> dictTextures;
};

}  // namespace zel
