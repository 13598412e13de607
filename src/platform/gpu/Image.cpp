/*
 * Draws a texture over a quad's box. The box and the texture are separate: a new texture is
 * stretched to the old box until readjustSize is called.
 */
#include "platform/gpu/Image.h"

#include <stdexcept>

#include "platform/gpu/Painter.h"
#include "platform/gpu/PixelGrid.h"

namespace gpu {

Image::Image(const TexturePtr& picture) : Quad(0, 0) {
    // The texture must come first, since readjustSize reads its size without a null check.
    setTexture(picture);
    readjustSize();
}

void Image::setTexture(const TexturePtr& value) {
    if (!value) throw std::invalid_argument("an image needs a texture");
    texture_ = value;
}

void Image::readjustSize() {
    box = {0, 0, texture_->width(), texture_->height()};
}

platform::Rect Image::pixelsOn(const platform::Matrix& transform) const {
    return PixelGrid::place(transform, box, {texture_->width(), texture_->height()});
}

Smoothing Image::samplingOn(const platform::Matrix& transform) const {
    // Sampling is judged on the placed pixels, not the raw box, so it agrees with pixelsOn.
    return PixelGrid::sampling(pixelsOn(transform), {texture_->width(), texture_->height()},
                               smoothing_);
}

void Image::paint(Painter& painter, const PaintState& state) {
    painter.draw(state, box, *texture_, smoothing_, color());
}

}  // namespace gpu
