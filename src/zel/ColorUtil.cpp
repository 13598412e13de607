/*
 * Works on packed colours a channel at a time, to blend them, draw random ones and rate their
 * brightness. The blend treats alpha like any other channel, while the brightness leaves it out.
 */
#include "zel/ColorUtil.h"

#include <algorithm>
#include <array>

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "zel/math/MathUtil.h"

namespace zel::ColorUtil {
namespace {

std::array<double, 3> intensities(uint32_t color) {
    return {extractARGBColorRed(color) / 255.0, extractARGBColorGreen(color) / 255.0,
            extractARGBColorBlue(color) / 255.0};
}

}  // namespace

uint32_t interpolateColors(uint32_t color1, uint32_t color2, double ratio) {
    uint32_t color = 0;
    for (const int shift : {0, 8, 16, 24}) {
        // Channels of 200 and 100 at a ratio of 0.25 give 50 + 75 = 125. The ratio has to stay
        // within 0 to 1, or a channel can leave its byte and spill into its neighbours.
        const double mixed =
            ((color1 >> shift) & 0xFF) * ratio + ((color2 >> shift) & 0xFF) * (1 - ratio);
        color |= static_cast<uint32_t>(platform::toInt(platform::roundHalfUp(mixed))) << shift;
    }
    return color;
}

uint32_t getRandomColorRGB() {
    return static_cast<uint32_t>(platform::Random::i().next() * 0xFFFFFF);
}

uint32_t getRandomColorARGB() {
    return static_cast<uint32_t>(platform::Random::i().next() * 0xFFFFFFFF);
}

uint32_t getRandomColorRGB2(int rStart, int rEnd, int gStart, int gEnd, int bStart, int bEnd) {
    const int red = MathUtil::randomInt(rStart, rEnd);
    const int green = MathUtil::randomInt(gStart, gEnd);
    const int blue = MathUtil::randomInt(bStart, bEnd);
    // Nothing is masked here, so the ranges have to lie within 0 to 255.
    return static_cast<uint32_t>(red << 16 | green << 8 | blue);
}

double getBrightnessRGB(uint32_t color) {
    std::array<double, 3> channels = intensities(color);
    // Sorted upwards, the weakest channel comes first and drops out: 255, 0 and 51 give (0.2 + 1)
    // / 2 = 0.6.
    std::ranges::sort(channels);
    return (channels[1] + channels[2]) / 2;
}

double getBrightnessRGB2(uint32_t color) {
    const auto [red, green, blue] = intensities(color);
    return (red + green + blue) / 3;
}

}  // namespace zel::ColorUtil
