#pragma once

#include "platform/gpu/TextureStore.h"

namespace platform {
struct Xml;
}

namespace gpu {

// The named pictures of one texture.
class TextureAtlas {
public:
    using Regions = std::map<std::string, platform::Rect, std::less<>>;

    // The "SubTexture" children of a "TextureAtlas" element, their numbers divided by `scale`.
    static Regions parseXml(const platform::Xml& root, double scale = 1);

    // Throws std::out_of_range for a region that reaches outside the texture.
    TextureAtlas(const TexturePtr& texture, const Regions& regions);

    // The same texture on every call; null when there is no such region.
    TexturePtr getTexture(std::string_view name) const { return pictures.getTexture(name); }

private:
    TextureStore pictures;
};

}  // namespace gpu
