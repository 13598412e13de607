#include "platform/gpu/PixelGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gpu {
namespace {

// Edges this close below half a pixel round up too. Art often stands at exact halves, and rounding
// errors must not send the two sides of one picture, or two neighbours, different ways.
constexpr double SNAP_BIAS = 0.5 + 1.0 / 128;
constexpr double FAR_AWAY = 1 << 24;
// How far from a whole number of pixels a texel may be drawn and still be taken as that number: a
// layout box a few units off the picture's own size, never a deliberate stretch.
constexpr double HAIR = 1.0 / 64;

struct Edges {
    double first;
    double last;
};

// One side of a picture that starts at `start` and is drawn `length` long, `texels` of it.
Edges edgesOf(double start, double length, double texels) {
    const double first = PixelGrid::snap(start);
    const double perTexel = texels > 0 ? std::fabs(length) / texels : 0;
    const double whole = std::round(perTexel);
    if (whole >= 1 && std::fabs(perTexel - whole) <= HAIR) {
        return {first, first + std::copysign(whole * texels, length)};
    }
    return {first, PixelGrid::snap(start + length)};
}

bool wholeSquares(double pixels, double texels) {
    if (texels < 1 || texels != std::floor(texels)) return false;
    const double perTexel = std::fabs(pixels) / texels;
    return perTexel >= 1 && perTexel == std::floor(perTexel);
}

}  // namespace

// Without a call to floor, which is slow on processors that lack an instruction for it.
double PixelGrid::snap(double position) {
    const double shifted = std::clamp(position, -FAR_AWAY, FAR_AWAY) + (FAR_AWAY + SNAP_BIAS);
    return static_cast<int32_t>(shifted) - FAR_AWAY;
}

platform::Rect PixelGrid::place(const platform::Matrix& m, const platform::Rect& area) {
    const double left = snap(m.a * area.x + m.tx);
    const double top = snap(m.d * area.y + m.ty);
    return {left, top, snap(m.a * area.right() + m.tx) - left,
            snap(m.d * area.bottom() + m.ty) - top};
}

platform::Rect PixelGrid::place(const platform::Matrix& m, const platform::Rect& area,
                                const platform::Point& texels) {
    const Edges across = edgesOf(m.a * area.x + m.tx, m.a * area.width, texels.x);
    const Edges down = edgesOf(m.d * area.y + m.ty, m.d * area.height, texels.y);
    return {across.first, down.first, across.last - across.first, down.last - down.first};
}

Smoothing PixelGrid::sampling(const platform::Rect& pixels, const platform::Point& texels,
                              Smoothing asked) {
    const bool texelForTexel =
        wholeSquares(pixels.width, texels.x) && wholeSquares(pixels.height, texels.y);
    return texelForTexel ? Smoothing::none : asked;
}

}  // namespace gpu
