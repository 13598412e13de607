/*
 * Paints the field once, as two gradients over a fixed square, and later works out the colour
 * under the pointer by arithmetic instead of reading pixels. Both go by the same hue table and
 * square, so a change to the gradients has to be matched in colorAt.
 */
#include "zel/displays/ColorPicker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "zel/ColorUtil.h"

namespace zel {
namespace {

constexpr double SIDE = 255;  // in the palette's own units
constexpr double INITIAL_WIDTH = 210;
constexpr double INITIAL_HEIGHT = 120;

// Evenly spaced from the left edge to the right.
constexpr std::array<uint32_t, 7> HUES = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                          0x0000FF, 0xFF00FF, 0xFF0000};
constexpr double HUE_SEGMENTS = HUES.size() - 1;

// Scaling leaves a tiny error in the pointer's position, enough to turn a channel's 255 into 254.
double withoutRoundingError(double position) {
    constexpr double PRECISION = 1e6;
    return platform::roundHalfUp(position * PRECISION) / PRECISION;
}

PaletteColor colorAt(double x, double y) {
    const double hue = x / (SIDE / HUE_SEGMENTS);
    // At the right edge hue is 6; holding the segment at 5 makes the blend 1 and keeps segment + 1
    // inside the table.
    const auto segment = static_cast<size_t>(std::min(hue, HUE_SEGMENTS - 1));
    const double blend = hue - static_cast<double>(segment);
    // 1 is white, 0 the pure hue, -1 black.
    const double light = (SIDE / 2 - y) / (SIDE / 2);

    const auto channel = [&](uint32_t (*extract)(uint32_t)) {
        const double pure = std::lerp(extract(HUES[segment]), extract(HUES[segment + 1]), blend);
        // For pure red a quarter of the way down, light is 0.5 and green rises from 0 to 127.5,
        // cut to 127.
        return platform::toInt(pure + (light > 0 ? 255 - pure : pure) * light);
    };
    return {channel(ColorUtil::extractARGBColorRed), channel(ColorUtil::extractARGBColorGreen),
            channel(ColorUtil::extractARGBColorBlue)};
}

}  // namespace

ColorPicker::ColorPicker() {
    classic::LinearGradient hues{{0, 0}, {SIDE, 0}, {}};
    for (const uint32_t rgb : HUES) {
        hues.stops.push_back({static_cast<double>(hues.stops.size()) / HUE_SEGMENTS, rgb});
    }
    // Both middle stops are fully clear, so white turns to black there without tinting the pure
    // hue.
    const classic::LinearGradient shades{
        {0, 0}, {0, SIDE}, {{0, 0xFFFFFF, 1}, {0.5, 0xFFFFFF, 0}, {0.5, 0, 0}, {1, 0, 1}}};
    graphics.beginGradientFill(hues).drawRect(0, 0, SIDE, SIDE).endFill();
    graphics.beginGradientFill(shades).drawRect(0, 0, SIDE, SIDE).endFill();
    setScaleX(INITIAL_WIDTH / SIDE);
    setScaleY(INITIAL_HEIGHT / SIDE);
}

PaletteColor ColorPicker::color() const {
    // Rounding comes before the bounds test, so 255.0000001 still counts as inside.
    const double x = withoutRoundingError(mouseX());
    const double y = withoutRoundingError(mouseY());
    const bool inside = x >= 0 && x <= SIDE && y >= 0 && y <= SIDE;
    return inside ? colorAt(x, y) : PaletteColor{};
}

}  // namespace zel
