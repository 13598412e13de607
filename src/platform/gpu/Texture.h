#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/base/BitmapData.h"

namespace gpu {

class Texture;
class TexturePage;
using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a picture, for images to show. The picture goes to the GPU when it is first drawn,
// so textures can be made without a window.
class Texture {
public:
    // Shares the pixels, which also restore a lost GPU context: do not dispose of them.
    static TexturePtr fromBitmapData(platform::BitmapDataPtr pixels);
    // A part of `parent`, in its pixels. Throws std::out_of_range when it reaches outside.
    static TexturePtr fromTexture(const Texture& parent, const platform::Rect& region);
    // Fully transparent.
    static TexturePtr empty(int width, int height);
    // Moves a few small textures onto one page, so that images can mix them in one draw call. Later
    // edits of their pictures no longer show. Null ones are passed over.
    static void gather(std::span<const TexturePtr> textures);

    Texture(std::shared_ptr<TexturePage> wholePicture, const platform::Rect& onPage);

    double width() const { return region_.width; }
    double height() const { return region_.height; }
    // The whole picture, which textures drawn in one call have in common, and the place on it.
    TexturePage& page() const { return *page_; }
    const platform::Rect& region() const { return region_; }
    // Like `fromTexture`, but unchecked and without allocating.
    Texture part(const platform::Rect& area) const;

    // For tools: the atlas region or library picture that this is, if any.
    std::string name;

private:
    std::shared_ptr<TexturePage> page_;
    platform::Rect region_;
};

}  // namespace gpu
