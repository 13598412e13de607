/*
 * Works out the name and the pixel size with which a picture enters an atlas. The size goes
 * through fixed stages: a forced size wins outright, otherwise scaling comes first, then the
 * optional power-of-two step, then the fallbacks to the picture's own size.
 */
#include "zel/gpu/pack/GpuImageSpecificOptions.h"

#include <bit>

#include "platform/base/Log.h"

namespace zel {
namespace {

using platform::Point;

// 0 for a side below 1.
double powerOfTwoWithin(double side) {
    // The largest power of two that is not above the side: 300 gives 256, and 256 stays 256.
    return side < 1 ? 0 : std::bit_floor(static_cast<uint32_t>(platform::toInt(side)));
}

// Snaps the side that costs less of the area to a power of two, keeping the aspect.
Point scaleDown(Point size, double threshold) {
    // A zero side would make the divisions below fail; exportSize handles it afterwards.
    if (size.x == 0 || size.y == 0) return size;
    const double width = powerOfTwoWithin(size.x);
    const double height = powerOfTwoWithin(size.y);
    const Point byWidth{width, std::trunc(width / size.x * size.y)};
    const Point byHeight{std::trunc(height / size.y * size.x), height};
    const auto keptShare = [&](Point snapped) { return snapped.x * snapped.y / (size.x * size.y); };

    // For 300x200, snapping the width gives 256x170 and keeps 0.73 of the area, while snapping the
    // height gives 192x128 and keeps 0.41. With a threshold of 0.6 the result is 256x170. A size
    // of 255x255 would keep just 0.25, so it stays unchanged.
    if (keptShare(byWidth) > keptShare(byHeight) && keptShare(byWidth) > threshold) return byWidth;
    if (keptShare(byHeight) > threshold) return byHeight;
    platform::log("[GpuImageSpecificOptions::scaleDown] autoscale fail ", size.x, "x", size.y);
    return size;
}

Point rounded(Point size) {
    return {platform::roundHalfUp(size.x), platform::roundHalfUp(size.y)};
}

}  // namespace

GpuImageSpecificOptions& GpuImageSpecificOptions::init(int group, gpu::Smoothing mode,
                                                       std::string postfix, std::string prefix,
                                                       std::optional<Point> size, double factor,
                                                       bool automatic, double threshold,
                                                       bool basedOnBitmapData, bool smoothScaling,
                                                       classic::Quality quality,
                                                       bool allowGreaterThanOriginal) {
    return *this = {.atlasGroup = group,
                    .smoothing = mode,
                    .fileNamePostfix = std::move(postfix),
                    .fileNamePrefix = std::move(prefix),
                    .forceSize = size,
                    .autoScale = automatic,
                    .scale = factor,
                    .scaleDownThreshold = threshold,
                    .scaleBasedOnBitmapData = basedOnBitmapData,
                    .scaleQuality = quality,
                    .scaleAllowGreaterThanOriginal = allowGreaterThanOriginal,
                    .scaleSmoothing = smoothScaling};
}

std::string GpuImageSpecificOptions::regionName(std::string_view pictureName) const {
    return platform::concat(fileNamePrefix, pictureName, fileNamePostfix);
}

Point GpuImageSpecificOptions::exportSize(Point own, Point shown) const {
    if (forceSize) return rounded(*forceSize);
    const Point base = scaleBasedOnBitmapData ? own : shown;
    Point size{base.x * scale, base.y * scale};
    if (autoScale) size = scaleDown(size, scaleDownThreshold);
    // A symbol can show a picture at zero width or height; it is then exported at its own size.
    if (size.x == 0 || size.y == 0) return own;
    // Both sides must exceed the original to be capped: for a 100x100 picture, 120x120 becomes
    // 100x100, but 120x80 is kept.
    if (size.x > own.x && size.y > own.y && !scaleAllowGreaterThanOriginal) return own;
    return rounded(size);
}

}  // namespace zel
