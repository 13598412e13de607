#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Numbers.h"

// Text is UTF-8 everywhere; it is seen as UTF-16 only where code units are counted.
namespace platform {

// Malformed input and lone surrogates become U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// Well-formed UTF-8 as it is, and each byte that is no part of a well-formed sequence as "\xNN".
std::string escapeMalformedUtf8(std::string_view text);

// These three know only ASCII letters and white space.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
std::string_view trim(std::string_view text);

// A stranger's text kept to one line that shows only what it holds: line breaks become spaces, and
// the code points that draw nothing themselves, or only a box, are left out. Those are the ones
// that would hide, join, turn or reorder the text around them (controls, direction marks,
// embeddings, overrides and isolates, zero-width and format characters, tags), the Hangul fillers,
// the braille blank, the object replacement and the noncharacters, and a variation selector that
// follows no letter. A text made only of them becomes empty.
std::string visibleLine(std::string_view text);

// Keeps empty pieces, so the result always has one piece more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);

template <class T>
void append(std::string& text, const T& piece) {
    if constexpr (std::is_same_v<T, bool>) {
        text += piece ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        text += numberToText(piece);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>) {
        text += std::to_string(piece);
    } else {
        text += piece;
    }
}

// Joins texts, characters, numbers and Booleans: concat("row ", 3) is "row 3".
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    (append(text, pieces), ...);
    return text;
}

}  // namespace platform
