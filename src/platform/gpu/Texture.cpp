/*
 * Makes textures as rectangles on shared pages. A cut-out copies no pixels: it points to its
 * parent's page with an offset region. `gather` does copy, and moves textures to a fresh page by
 * changing the Texture objects themselves, so every holder of such a pointer sees the new page.
 */
#include "platform/gpu/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Numbers.h"
#include "platform/gpu/TexturePage.h"

namespace gpu {

using platform::BitmapData;
using platform::Rect;

namespace {

// Keeps a smoothed texture from sampling its neighbour on a page.
constexpr double GAP = 2;

}  // namespace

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

void Texture::gather(std::span<const TexturePtr> textures) {
    // Two textures of 10x8 and 20x5 give a page of 36x8: they start at x 2 and 14, with a gap on
    // both sides of each.
    platform::Point size{GAP, GAP};
    for (const TexturePtr& texture : textures) {
        if (texture) size = {size.x + texture->width() + GAP, std::max(size.y, texture->height())};
    }
    const auto pixels =
        std::make_shared<BitmapData>(platform::toInt(size.x), platform::toInt(size.y), true, 0);
    const auto page = std::make_shared<TexturePage>(pixels);

    double x = GAP;
    for (const TexturePtr& texture : textures) {
        if (!texture) continue;
        // Reads from the old page and region, so it has to come before both are replaced.
        pixels->copyPixels(texture->page().pixels(), texture->region_, {x, 0});
        texture->page_ = page;
        texture->region_ = {x, 0, texture->width(), texture->height()};
        x += texture->width() + GAP;
    }
}

Texture::Texture(std::shared_ptr<TexturePage> wholePicture, const Rect& onPage)
    : page_(std::move(wholePicture)), region_(onPage) {}

Texture Texture::part(const Rect& area) const {
    // Areas are relative to this texture: area (3, 4) in a region at (10, 20) lies at (13, 24) on
    // the page.
    return {page_, {region_.x + area.x, region_.y + area.y, area.width, area.height}};
}

}  // namespace gpu
