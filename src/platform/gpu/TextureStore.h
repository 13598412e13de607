#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/gpu/Texture.h"

namespace gpu {

// Textures by name.
class TextureStore {
public:
    // Replaces a texture of the same name.
    void addTexture(std::string_view name, TexturePtr texture);
    // Null when there is none.
    TexturePtr getTexture(std::string_view name) const;

private:
    std::map<std::string, TexturePtr, std::less<>> textures;
};

}  // namespace gpu
