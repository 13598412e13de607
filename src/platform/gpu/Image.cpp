#include "platform/gpu/Image.h"

#include <stdexcept>

#include "platform/gpu/Painter.h"

namespace gpu {

Image::Image(const TexturePtr& picture) : Quad(0, 0) {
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

void Image::paint(Painter& painter, const PaintState& state) {
    painter.draw(state, box, *texture_, smoothing_, color());
}

}  // namespace gpu
