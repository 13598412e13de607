/*
 * Turns fills and textured draws into quads that collect in one batch, which goes to the render
 * target when it is full, when the material or the clip changes, or when flush is called. Upright
 * quads are snapped to whole pixels first, while turned ones keep their exact corners. Quads join
 * the batch in the order they are drawn, so later ones still cover earlier ones. The caller must
 * end with flush, since destroying a painter does not send what is waiting.
 */
#include "platform/gpu/Painter.h"

#include <algorithm>

#include "platform/gpu/PixelGrid.h"
#include "platform/gpu/RenderTarget.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TexturePage.h"

namespace gpu {

using platform::Matrix;
using platform::Point;
using platform::Rect;

namespace {

using Outline = std::array<Point, 4>;

// At scales such as 1.5, pixel centres fall exactly between two texels, and the two triangles of a
// quad may choose differently. Moving the quad by this much settles it and covers the same pixels.
constexpr double SAMPLE_NUDGE = 1.0 / 16;
constexpr double FAR_AWAY = 1 << 24;

Outline turnedOutline(const Matrix& m, const Rect& area) {
    return {m.apply(Point{area.x, area.y}), m.apply(Point{area.right(), area.y}),
            m.apply(Point{area.right(), area.bottom()}), m.apply(Point{area.x, area.bottom()})};
}

Outline uprightOutline(const Rect& pixels, double nudge) {
    const double left = pixels.x - nudge;
    const double right = pixels.right() - nudge;
    const double top = pixels.y - nudge;
    const double bottom = pixels.bottom() - nudge;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

bool isUpright(const Matrix& m) {
    return m.b == 0 && m.c == 0;
}

// Rounds to the nearest of 256 levels: red 0xFF0000 at alpha 0.5 gives 128, 0, 0, 128
// premultiplied and 255, 0, 0, 128 straight. Alpha must lie within 0 to 1, or the result does not
// fit a byte.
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
    // Quads still waiting would be covered by the clear anyway.
    batch.count = 0;
    target.clear(rgb);
}

void Painter::fill(const PaintState& state, const Rect& area, uint32_t rgb) {
    const Matrix& m = state.transform;
    const std::optional<Rect> pixels =
        isUpright(m) ? std::optional(PixelGrid::place(m, area)) : std::nullopt;
    addQuad(state, area, pixels, {nullptr, Smoothing::none, state.blendMode}, rgb);
}

void Painter::draw(const PaintState& state, const Rect& area, const Texture& texture,
                   Smoothing smoothing, uint32_t tint) {
    const Matrix& m = state.transform;
    const Rect& region = texture.region();
    std::optional<Rect> pixels;
    if (isUpright(m)) {
        const Point texels{region.width, region.height};
        pixels = PixelGrid::place(m, area, texels);
        // Needs the snapped size: 32 texels across and down over 64 pixels each way turn smoothing
        // off.
        smoothing = PixelGrid::sampling(*pixels, texels, smoothing);
    }
    // The two look alike, and as different materials they would split a batch.
    if (smoothing == Smoothing::trilinear) smoothing = Smoothing::bilinear;
    Batch::Corners* quad =
        addQuad(state, area, pixels, {&texture.page(), smoothing, state.blendMode}, tint);
    if (!quad) return;

    const Point texel = texture.page().texel();
    auto& [topLeft, topRight, bottomRight, bottomLeft] = *quad;
    // A mirrored quad has its places swapped but not its texture coordinates, which is what flips
    // the picture.
    topLeft.u = bottomLeft.u = static_cast<float>(region.x * texel.x);
    topRight.u = bottomRight.u = static_cast<float>(region.right() * texel.x);
    topLeft.v = topRight.v = static_cast<float>(region.y * texel.y);
    bottomLeft.v = bottomRight.v = static_cast<float>(region.bottom() * texel.y);
}

Batch::Corners* Painter::addQuad(const PaintState& state, const Rect& area,
                                 const std::optional<Rect>& pixels, const Batch::Material& material,
                                 uint32_t rgb) {
    const Matrix& m = state.transform;
    if (area.isEmpty() || !reaches(m.apply(area))) return nullptr;

    // Must come before the new material is stored, because flush sends the waiting quads with the
    // material that the batch holds.
    if (batch.count == Batch::MAX_QUADS || material != batch.material) flush();
    batch.material = material;

    const bool crisp = material.page && material.smoothing == Smoothing::none;
    const Outline outline =
        pixels ? uprightOutline(*pixels, crisp ? SAMPLE_NUDGE : 0) : turnedOutline(m, area);
    const auto color = vertexColor(rgb, state.alpha, premultiplied);
    Batch::Corners& quad = batch.quads[static_cast<size_t>(batch.count++)];
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {static_cast<float>(outline[i].x), static_cast<float>(outline[i].y), color, 0, 0};
    }
    // Points into the batch, so texture coordinates must be filled in before the next flush.
    return &quad;
}

void Painter::flush() {
    if (batch.count > 0) target.draw(batch);
    batch.count = 0;
}

void Painter::setClip(const Rect& pixels) {
    const Rect snapped = PixelGrid::place({}, pixels);
    if (snapped == clip_) return;
    // The waiting quads were added under the old clip and must be drawn with it.
    flush();
    // Nothing reaches a rectangle that is inside out, wherever it lies.
    clip_ = snapped.isEmpty() ? Rect{FAR_AWAY, FAR_AWAY, -2 * FAR_AWAY, -2 * FAR_AWAY} : snapped;
    target.setClip(snapped == whole ? std::nullopt : std::optional(snapped));
}

}  // namespace gpu
