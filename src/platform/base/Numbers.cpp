/*
 * Converts between doubles and text with the locale-independent charconv functions. Both parsers
 * trim first and share takeDecimal, which shortens the view it is given; textToNumber then insists
 * that nothing is left, while leadingNumber ignores the rest. So "12px" is not-a-number to the
 * first and 12 to the second.
 */
#include "platform/base/Numbers.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "platform/base/Text.h"

namespace platform {
namespace {

// Outside this range a number is written with an exponent.
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double LARGEST_PLAIN = 1e21;

// Takes a signed decimal number off the front of `text`.
double takeDecimal(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // from_chars would also accept "inf" and "nan".
    if (text.find_first_of("0123456789.") != 0) return NOT_A_NUMBER;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) return NOT_A_NUMBER;
    // from_chars leaves `value` untouched when the number is out of range but still sets `end`, so
    // strtod reads the same characters again to give infinity for "1e999" and a zero or tiny value
    // for "1e-999".
    if (error == std::errc::result_out_of_range) {
        value = std::strtod(std::string(text.data(), end).c_str(), nullptr);
    }
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return negative ? -value : value;
}

double hexToNumber(std::string_view digits) {
    uint64_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, 16);
    // No digits, a stray character at the end or a value over 64 bits all give not-a-number.
    return error == std::errc() && end == last ? static_cast<double>(value) : NOT_A_NUMBER;
}

}  // namespace

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0) return "0";

    const bool plain = std::abs(value) >= SMALLEST_PLAIN && std::abs(value) < LARGEST_PLAIN;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    // The two formats keep the text short enough: fixed form has at most 21 digits before the
    // point.
    std::array<char, 40> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    return {buffer.data(), written.ptr};
}

double textToNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return 0;
    if (text.starts_with("0x") || text.starts_with("0X")) return hexToNumber(text.substr(2));
    const double value = takeDecimal(text);
    return text.empty() ? value : NOT_A_NUMBER;
}

double leadingNumber(std::string_view text) {
    text = trim(text);
    return takeDecimal(text);
}

}  // namespace platform
