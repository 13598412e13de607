#include "platform/gpu/Texture.h"

#include <stdexcept>

#include "platform/gpu/TexturePage.h"

namespace gpu {

using platform::BitmapData;
using platform::Rect;

TexturePtr Texture::fromBitmapData(platform::BitmapDataPtr pixels) {
    if (!pixels) throw std::invalid_argument("a texture needs a picture");
    const Rect whole = pixels->rect();
    const std::string& className = pixels->className;
    auto texture = std::make_shared<Texture>(std::make_shared<TexturePage>(pixels), whole);
    if (className != BitmapData::GENERIC_CLASS_NAME) texture->name = className;
    return texture;
}

TexturePtr Texture::fromTexture(const Texture& parent, const Rect& region) {
    const bool fits = region.x >= 0 && region.width >= 0 && region.right() <= parent.width() &&
                      region.y >= 0 && region.height >= 0 && region.bottom() <= parent.height();
    if (!fits) throw std::out_of_range("the region reaches outside its texture");
    return std::make_shared<Texture>(parent.part(region));
}

TexturePtr Texture::empty(int width, int height) {
    return fromBitmapData(std::make_shared<BitmapData>(width, height, true, 0));
}

Texture::Texture(std::shared_ptr<TexturePage> wholePicture, const Rect& onPage)
    : page_(std::move(wholePicture)), region_(onPage) {}

Texture Texture::part(const Rect& area) const {
    return {page_, {region_.x + area.x, region_.y + area.y, area.width, area.height}};
}

}  // namespace gpu
