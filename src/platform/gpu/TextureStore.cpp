/*
 * Keeps shared pointers in a map whose transparent comparator lets lookups use a string_view
 * without building a string.
 */
#include "platform/gpu/TextureStore.h"

namespace gpu {

void TextureStore::addTexture(std::string_view name, TexturePtr texture) {
    textures.insert_or_assign(std::string(name), std::move(texture));
}

TexturePtr TextureStore::getTexture(std::string_view name) const {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

}  // namespace gpu
