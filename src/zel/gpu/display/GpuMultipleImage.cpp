/*
 * Appends each picture as a child and records it in `bmps`, so that later calls stack above
 * earlier ones.
 */
#include "zel/gpu/display/GpuMultipleImage.h"

namespace zel {

GpuMultipleImage& GpuMultipleImage::add(gpu::TexturePtr bd, double left, double top,
                                        std::optional<double> w, std::optional<double> h,
                                        gpu::Smoothing smoothing, double opacity,
                                        bool isTouchable) {
    gpu::Image& image = *bmps.emplace_back(emplaceChild<gpu::Image>(std::move(bd)));
    image.setSmoothing(smoothing);
    // The sides are independent: giving only one stretches the picture in that direction alone.
    if (w) image.setWidth(*w);
    if (h) image.setHeight(*h);
    image.setPosition(left, top);
    image.setAlpha(opacity);
    image.setTouchable(isTouchable);
    return *this;
}

}  // namespace zel
