/*
 * Lays a text out with the classic text layout and shows it through a texture that is made on
 * demand. paint works out the scale on the screen and calls rasterise when the texture is missing
 * or no longer fits that scale. A rasterScale of 0 marks the texture as out of date.
 */
#include "platform/gpu/DeviceText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gpu/Painter.h"

namespace gpu {

using platform::BitmapData;
using platform::Matrix;
using platform::Rect;

namespace {

// Slanted and accented letters reach beyond their line's box by up to this much of its height.
constexpr double OVERHANG = 0.25;
constexpr double MIN_SCALE = 0.25;
// Rounding, as under a rotation, is no change of scale.
constexpr double SCALE_TOLERANCE = 1e-6;
constexpr double MAX_TEXTURE_SIDE = 4096;

classic::TextFormat formatOf(const TextStyle& style) {
    // Indexed by the value of hAlign, so the order here must match that enumeration.
    constexpr classic::TextAlign ALIGNS[] = {classic::TextAlign::left, classic::TextAlign::center,
                                             classic::TextAlign::right};
    // The text is rasterised in white and gets its colour in paint, so a new colour needs no new
    // texture.
    return {.font = style.fontName,
            .size = style.fontSize,
            .color = 0xFFFFFF,
            .bold = style.bold,
            .italic = style.italic,
            .underline = style.underline,
            .kerning = style.kerning,
            .align = ALIGNS[static_cast<size_t>(style.hAlign)],
            .letterSpacing = style.letterSpacing};
}

bool sameScale(double a, double b) {
    return std::abs(a - b) < SCALE_TOLERANCE;
}

}  // namespace

DeviceText::DeviceText(std::string_view text, const TextStyle& style, const Rect& fieldBox)
    : TextLayout(style, fieldBox),
      lines(text, formatOf(style), wrapWidth(), wrapWidth().has_value()) {
    place(lines.bounds().width, lines.bounds().height, lines.pixel());
}

double DeviceText::baseline() const {
    return bounds().y + lines.lines().front().ascent;
}

void DeviceText::lowerBy(double dy) {
    TextLayout::lowerBy(dy);
    // The texture's area and its cut at the box depend on the text's position, so the next paint
    // must rasterise again.
    rasterScale = 0;
}

void DeviceText::paint(Painter& painter, const PaintState& state, uint32_t rgb) {
    const Matrix& m = state.transform;
    // The lengths of the two transformed axes leave rotation out, and the larger one counts:
    // scaling by 2 and 3 gives 3. The minimum also keeps rasterise from dividing by zero.
    const double scale = std::max({std::hypot(m.a, m.b), std::hypot(m.c, m.d), MIN_SCALE});
    // While the scale is being animated, the old texture is stretched.
    const bool settled = sameScale(scale, std::exchange(lastScale, scale));
    // An existing texture is replaced once two paints in a row agree on a new scale. With scales
    // of 1, 1.5, 2 and 2, the texture made at 1 serves until the second 2.
    if (rasterScale == 0 || (settled && !sameScale(scale, rasterScale))) rasterise(scale);
    if (texture) painter.draw(state, area, *texture, Smoothing::bilinear, rgb);
}

void DeviceText::rasterise(double scale) {
    // Set before the early return below, so that a text with nothing to show is not tried again at
    // each paint.
    rasterScale = scale;
    texture = nullptr;
    const double margin = std::ceil(lines.lines().front().height * OVERHANG);
    area = box().intersected({bounds().x - margin, bounds().y - margin, bounds().width + 2 * margin,
                              bounds().height + 2 * margin});
    const double width = std::min(std::ceil(area.width * scale), MAX_TEXTURE_SIDE);
    const double height = std::min(std::ceil(area.height * scale), MAX_TEXTURE_SIDE);
    // Written as a negation so that NaN returns here too.
    if (!(width >= 1 && height >= 1)) return;
    // Fits the area to whole texels: a width of 10.3 at scale 2 takes 21 texels and becomes 10.5.
    // Keeping the old width would squeeze the picture slightly.
    area.width = width / scale;
    area.height = height / scale;

    auto pixels =
        std::make_shared<BitmapData>(platform::toInt(width), platform::toInt(height), true, 0);
    const Rect laidOut = lines.bounds();
    // Shifts the layout from its own origin to its place within the area, then scales to texels;
    // the shift is in unscaled units and so must come first.
    lines.draw(*pixels,
               Matrix::translation(bounds().x - laidOut.x - area.x, bounds().y - laidOut.y - area.y)
                   .then(Matrix::scaling(scale, scale)));
    texture = Texture::fromBitmapData(std::move(pixels));
}

}  // namespace gpu
