#pragma once

#include "platform/gpu/Quad.h"
#include "platform/gpu/Smoothing.h"
#include "platform/gpu/Texture.h"

namespace gpu {

// A quad that shows a texture, tinted by its colour. A null texture is refused with
// std::invalid_argument.
class Image : public Quad {
public:
    explicit Image(const TexturePtr& picture);

    const TexturePtr& texture() const { return texture_; }
    // Keeps the image's size; see `readjustSize`.
    void setTexture(const TexturePtr& value);
    // Makes the unscaled size that of the texture; scale and position stay.
    void readjustSize();

    Smoothing smoothing() const { return smoothing_; }
    void setSmoothing(Smoothing value) { smoothing_ = value; }

    // The pixels that it covers when drawn upright through `transform`, which must not turn it,
    // and how it is sampled there.
    platform::Rect pixelsOn(const platform::Matrix& transform) const;
    Smoothing samplingOn(const platform::Matrix& transform) const;

    void paint(Painter& painter, const PaintState& state) override;

private:
    TexturePtr texture_;
    Smoothing smoothing_ = Smoothing::bilinear;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace gpu
