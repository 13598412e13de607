/*
 * Cuts one axis at the two grid lines and pairs each piece's place in the content with the place
 * it shows at before scaling.
 */
#include "platform/base/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::array<Slice, 3> slicesOf(double start, double end, double gridStart, double gridEnd,
                              double scale) {
    const double head = std::clamp(gridStart - start, 0.0, end - start);
    const double tail = std::clamp(end - gridEnd, 0.0, end - start - head);
    // The outer slices shrink or grow by `undo`, limited so that both fit. From 0 to 100 with grid
    // 20 to 70 and scale 2, `undo` is 0.5 and the shown cuts are 0, 10, 85 and 100.
    const double undo =
        head + tail > 0 ? std::min(1 / std::abs(scale), (end - start) / (head + tail)) : 0;
    const std::array source{start, start + head, end - tail, end};
    const std::array shown{start, start + head * undo, end - tail * undo, end};

    std::array<Slice, 3> slices{};
    for (size_t i = 0; i < slices.size(); ++i) {
        slices[i] = {source[i], source[i + 1] - source[i], shown[i], shown[i + 1] - shown[i]};
    }
    return slices;
}

}  // namespace platform
