/*
 * Converts colour text to components and back. `parse` lets `parseRgb` choose the notation and
 * reduce the text to one 32-bit number, which `setRgb` then splits.
 */
#include "zel/displays/PaletteColor.h"

#include <optional>

#include "platform/base/Text.h"

namespace zel {
namespace {

constexpr std::string_view DIGITS = "0123456789ABCDEF";

// The digits that the text starts with, modulo 2^32.
std::optional<int32_t> leadingDigits(std::string_view text, int base) {
    std::optional<int32_t> number;
    for (const char character : platform::toUpper(text)) {
        const size_t digit = DIGITS.find(character);
        // `find` returns npos for a character that is no digit, which exceeds either base, so the
        // one test also stops at a digit that is too large, such as A in base 10.
        if (digit >= static_cast<size_t>(base)) break;
        number = platform::wrappingAdd(platform::wrappingMul(number.value_or(0), base),
                                       static_cast<int32_t>(digit));
    }
    return number;
}

int32_t parseRgb(std::string_view text) {
    if (text.starts_with("0x")) return platform::toInt(platform::textToNumber(text));
    if (text.starts_with('#')) return leadingDigits(text.substr(1), 16).value_or(0);
    if (const auto hexadecimal = leadingDigits(text, 16)) return *hexadecimal;

    text = platform::trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return platform::wrappingMul(leadingDigits(text, 10).value_or(0), negative ? -1 : 1);
}

}  // namespace

PaletteColor PaletteColor::parse(std::string_view value) {
    PaletteColor color;
    color.setRgb(parseRgb(value));
    return color;
}

void PaletteColor::setRgb(int32_t value) {
    // Not masked, so that `rgb()` gives back the whole number: 0x1000000 makes red 256, which
    // `toString` writes as 00.
    red = value >> 16;
    green = (value >> 8) & 0xFF;
    blue = value & 0xFF;
}

std::string PaletteColor::toString() const {
    std::string text = "0x";
    for (const int component : {red, green, blue}) {
        text += DIGITS[(component >> 4) & 0xF];
        text += DIGITS[component & 0xF];
    }
    return text;
}

}  // namespace zel
