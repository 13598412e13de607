#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/BitmapData.h"

namespace zel {

// A packed page, and where each image lies on it: `rects[i]` belongs to image i, and is all zero
// for a null image.
struct MaxRectsBinPackBitmapDataResult {
    platform::BitmapDataPtr bd;
    std::vector<platform::Rect> rects;
};

// Copies images onto a transparent page in the order given, with `pad` free pixels to the right
// of and below each. Images may be null.
class MaxRectsBinPackBitmapData {
public:
    using Images = std::span<const platform::BitmapDataPtr>;
    using Result = MaxRectsBinPackBitmapDataResult;

    static constexpr int DEFAULT_PAD = 2;

    // A page of exactly w by h. Stops at the first image that does not fit, so `rects` may be
    // shorter than the list.
    static Result tryBinPack(Images images, int w, int h, int pad = DEFAULT_PAD);
    // All or nothing.
    static std::optional<Result> binPack(Images images, int w, int h, int pad = DEFAULT_PAD);

    // The smallest page with power-of-two sides that holds everything; of two such, the narrower.
    static std::optional<Result> binPackOptimize(Images images, int maxW, int maxH,
                                                 int pad = DEFAULT_PAD);
    // The same, or else a page of the full size with the leading images that fit.
    static Result tryBinPackOptimize(Images images, int maxW, int maxH, int pad = DEFAULT_PAD);
};

}  // namespace zel
