#pragma once

#include <cstdint>

// Arithmetic on colours packed as ARGB; an RGB colour leaves the top byte 0.
namespace zel::ColorUtil {

constexpr uint32_t extractARGBColorAlpha(uint32_t argb) {
    return argb >> 24;
}
constexpr uint32_t extractARGBColorRed(uint32_t argb) {
    return (argb >> 16) & 0xFF;
}
constexpr uint32_t extractARGBColorGreen(uint32_t argb) {
    return (argb >> 8) & 0xFF;
}
constexpr uint32_t extractARGBColorBlue(uint32_t argb) {
    return argb & 0xFF;
}

// A ratio of 1 gives the first colour, 0 the second.
uint32_t interpolateColors(uint32_t color1, uint32_t color2, double ratio);

uint32_t getRandomColorRGB();
uint32_t getRandomColorARGB();
// Each channel from its own range, both ends included.
uint32_t getRandomColorRGB2(int rStart, int rEnd, int gStart, int gEnd, int bStart, int bEnd);

// From 0 to 1: the mean of the two strongest channels, and of all three.
double getBrightnessRGB(uint32_t color);
double getBrightnessRGB2(uint32_t color);

}  // namespace zel::ColorUtil
