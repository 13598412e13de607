#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

// The project's rules for turning doubles into integers and text, and for wrapping arithmetic.
namespace platform {

inline constexpr double PI = std::numbers::pi;
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Cuts toward zero and wraps modulo 2^32; not-a-number and the infinities give 0.
inline int32_t toInt(double value) {
    constexpr double RANGE = 4294967296.0;
    if (!std::isfinite(value)) return 0;
    if (std::abs(value) >= RANGE) value = std::fmod(value, RANGE);
    return static_cast<int32_t>(static_cast<int64_t>(value));
}

// Ties go toward plus infinity: -1.5 gives -1, 2.5 gives 3.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

constexpr int32_t wrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t wrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t wrappingMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

// The shortest decimal text that reads back as the same double; whole numbers have no point.
std::string numberToText(double value);

// The whole text, less surrounding white space, as a decimal or "0x" hexadecimal number.
// Blank text is 0; anything else that is no number is not-a-number.
double textToNumber(std::string_view text);

// The decimal number that the text starts with, or not-a-number.
double leadingNumber(std::string_view text);

}  // namespace platform
