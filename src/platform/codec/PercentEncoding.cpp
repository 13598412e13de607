/*
 * Escapes text in two ways: percentEscape and percentUnescape work on UTF-16 code units,
 * percentEncode on the bytes as they come. The same "é" in UTF-8 is therefore %E9 from the first
 * and %C3%A9 from the last, and the two forms must not be mixed.
 */
#include "platform/codec/PercentEncoding.h"

#include <optional>

#include "platform/base/Text.h"

namespace platform {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
constexpr std::u16string_view KEPT_SIGNS = u"@*_+-./";

bool isLetterOrDigit(char16_t unit) {
    return (unit >= '0' && unit <= '9') || (unit >= 'A' && unit <= 'Z') ||
           (unit >= 'a' && unit <= 'z');
}

bool isKept(char16_t unit) {
    return isLetterOrDigit(unit) || KEPT_SIGNS.find(unit) != KEPT_SIGNS.npos;
}

// Reads exactly the given number of hexadecimal digits, in either case, or gives nothing if the
// text is too short or holds another character. "e9" gives 14 * 16 + 9 = 233. At most four digits
// fit the result.
std::optional<char16_t> leadingHex(std::u16string_view text, size_t digits) {
    if (text.size() < digits) return {};
    size_t value = 0;
    for (const char digit : toUpper(toUtf8(text.substr(0, digits)))) {
        const size_t amount = HEX_DIGITS.find(digit);
        if (amount == HEX_DIGITS.npos) return {};
        value = value * 16 + amount;
    }
    return static_cast<char16_t>(value);
}

}  // namespace

std::string percentEscape(std::string_view text) {
    std::string escaped;
    for (const char16_t unit : toUtf16(text)) {
        if (isKept(unit)) {
            escaped += static_cast<char>(unit);
            continue;
        }
        const bool wide = unit >= 0x100;
        escaped += wide ? "%u" : "%";
        // Goes from the highest digit down: 0x20AC is shifted by 12, 8, 4 and 0 and gives %u20AC.
        for (int shift = wide ? 12 : 4; shift >= 0; shift -= 4) {
            escaped += HEX_DIGITS[unit >> shift & 0xF];
        }
    }
    return escaped;
}

std::string percentUnescape(std::string_view text) {
    const std::u16string units = toUtf16(text);
    std::u16string plain;
    for (std::u16string_view rest = units; !rest.empty();) {
        const bool wide = rest.starts_with(u"%u");
        const size_t prefix = wide ? 2 : 1;
        const size_t digits = wide ? 4 : 2;
        const auto unit = rest[0] == '%' ? leadingHex(rest.substr(prefix), digits) : std::nullopt;
        plain += unit.value_or(rest[0]);
        // A failed escape uses up only its percent sign. What was decoded is not read again, so
        // "%2541" becomes "%41".
        rest.remove_prefix(unit ? prefix + digits : 1);
    }
    return toUtf8(plain);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isLetterOrDigit(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += {'%', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF]};
        }
    }
    return encoded;
}

}  // namespace platform
