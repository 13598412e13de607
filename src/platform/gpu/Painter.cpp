#include "platform/gpu/Painter.h"

#include <algorithm>

#include "platform/gpu/RenderTarget.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TexturePage.h"

namespace gpu {

using platform::Matrix;
using platform::Point;
using platform::Rect;

namespace {

using Outline = std::array<Point, 4>;

// Edges this close below half a pixel round up too. Art often stands at exact halves, and rounding
// errors must not send the two sides of one picture, or two neighbours, different ways.
constexpr double SNAP_BIAS = 0.5 + 1.0 / 128;
// At scales such as 1.5, pixel centres fall exactly between two texels, and the two triangles of a
// quad may choose differently. Moving the quad by this much settles it and covers the same pixels.
constexpr double SAMPLE_NUDGE = 1.0 / 16;
constexpr double FAR_AWAY = 1 << 24;

// Without a call to floor, which is slow on processors that lack an instruction for it.
double snap(double position) {
    const double shifted = std::clamp(position, -FAR_AWAY, FAR_AWAY) + (FAR_AWAY + SNAP_BIAS);
    return static_cast<int32_t>(shifted) - FAR_AWAY;
}

Outline turnedOutline(const Matrix& m, const Rect& area) {
    return {m.apply(Point{area.x, area.y}), m.apply(Point{area.right(), area.y}),
            m.apply(Point{area.right(), area.bottom()}), m.apply(Point{area.x, area.bottom()})};
}

// Upright quads lie on whole pixels: they stay crisp, leave no seam between neighbours, and never
// sample the picture beside theirs in an atlas.
Outline uprightOutline(const Matrix& m, const Rect& area, double nudge) {
    const double left = snap(m.a * area.x + m.tx) - nudge;
    const double right = snap(m.a * area.right() + m.tx) - nudge;
    const double top = snap(m.d * area.y + m.ty) - nudge;
    const double bottom = snap(m.d * area.bottom() + m.ty) - nudge;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

std::array<uint8_t, 4> vertexColor(uint32_t rgb, double alpha, bool premultiplied) {
    const auto scaled = [](uint32_t channel, double factor) {
        return static_cast<uint8_t>((channel & 0xFF) * factor + 0.5);
    };
    const double factor = premultiplied ? alpha : 1;
    return {scaled(rgb >> 16, factor), scaled(rgb >> 8, factor), scaled(rgb, factor),
            scaled(0xFF, alpha)};
}

}  // namespace

Painter::Painter(RenderTarget& drawOn, int width, int height)
    : target(drawOn),
      premultiplied(target.premultiplied()),
      whole{0, 0, static_cast<double>(width), static_cast<double>(height)},
      clip_(whole) {
    target.setClip(std::nullopt);
}

void Painter::clear(uint32_t rgb) {
    batch.count = 0;
    target.clear(rgb);
}

void Painter::fill(const PaintState& state, const Rect& area, uint32_t rgb) {
    addQuad(state, area, {nullptr, Smoothing::none, state.blendMode}, rgb);
}

void Painter::draw(const PaintState& state, const Rect& area, const Texture& texture,
                   Smoothing smoothing, uint32_t tint) {
    if (smoothing == Smoothing::trilinear) smoothing = Smoothing::bilinear;
    Batch::Corners* quad =
        addQuad(state, area, {&texture.page(), smoothing, state.blendMode}, tint);
    if (!quad) return;

    const Rect& region = texture.region();
    const Point texel = texture.page().texel();
    auto& [topLeft, topRight, bottomRight, bottomLeft] = *quad;
    topLeft.u = bottomLeft.u = static_cast<float>(region.x * texel.x);
    topRight.u = bottomRight.u = static_cast<float>(region.right() * texel.x);
    topLeft.v = topRight.v = static_cast<float>(region.y * texel.y);
    bottomLeft.v = bottomRight.v = static_cast<float>(region.bottom() * texel.y);
}

Batch::Corners* Painter::addQuad(const PaintState& state, const Rect& area,
                                 const Batch::Material& material, uint32_t rgb) {
    const Matrix& m = state.transform;
    if (area.isEmpty() || !reaches(m.apply(area))) return nullptr;

    if (batch.count == Batch::MAX_QUADS || material != batch.material) flush();
    batch.material = material;

    const bool crisp = material.page && material.smoothing == Smoothing::none;
    const Outline outline = m.b == 0 && m.c == 0 ? uprightOutline(m, area, crisp ? SAMPLE_NUDGE : 0)
                                                 : turnedOutline(m, area);
    const auto color = vertexColor(rgb, state.alpha, premultiplied);
    Batch::Corners& quad = batch.quads[static_cast<size_t>(batch.count++)];
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {static_cast<float>(outline[i].x), static_cast<float>(outline[i].y), color, 0, 0};
    }
    return &quad;
}

void Painter::flush() {
    if (batch.count > 0) target.draw(batch);
    batch.count = 0;
}

void Painter::setClip(const Rect& pixels) {
    const Point corner{snap(pixels.x), snap(pixels.y)};
    const Rect snapped{corner.x, corner.y, snap(pixels.right()) - corner.x,
                       snap(pixels.bottom()) - corner.y};
    if (snapped == clip_) return;
    flush();
    // Nothing reaches a rectangle that is inside out, wherever it lies.
    clip_ = snapped.isEmpty() ? Rect{FAR_AWAY, FAR_AWAY, -2 * FAR_AWAY, -2 * FAR_AWAY} : snapped;
    target.setClip(snapped == whole ? std::nullopt : std::optional(snapped));
}

}  // namespace gpu
