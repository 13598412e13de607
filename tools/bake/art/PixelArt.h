#pragma once

#include <cstdint>

#include "platform/base/BitmapData.h"

// Pictures made from other pictures without ever blending two pixels. Each result is named after
// what it shows, so equal results share one place in an atlas.
namespace bake {

struct Border {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

platform::BitmapDataPtr magnify(const platform::BitmapData& source, int factor);

// Keeps the corners of the source and tiles its edges and middle from the top left. The border
// must leave a middle in the source and fit in the result.
platform::BitmapDataPtr buildPanel(const platform::BitmapData& source, const Border& border,
                                   int width, int height);

// A small flat picture, to be stretched to any size.
platform::BitmapDataPtr buildFill(uint32_t rgb);

}  // namespace bake
