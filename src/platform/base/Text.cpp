#include "platform/base/Text.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

// By number of continuation bytes.
constexpr std::array<char32_t, 4> SMALLEST_CODE = {0, 0x80, 0x800, FIRST_PAIRED};
constexpr std::array<char32_t, 4> LEAD_MARK = {0, 0xC0, 0xE0, 0xF0};

bool isSurrogate(char32_t code) {
    return code >= HIGH_SURROGATE && code < 0xE000;
}

struct CodePoint {
    char32_t code;  // REPLACEMENT when malformed
    size_t bytes;   // of the sequence as far as it is well formed
    bool wellFormed;
};

CodePoint readCodePoint(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return {lead, 1, true};
    if (lead < 0xC0 || lead >= 0xF8) return {REPLACEMENT, 1, false};

    const size_t continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead - LEAD_MARK[continuations];
    for (size_t i = 1; i <= continuations; ++i) {
        if (i == text.size() || (text[i] & 0xC0) != 0x80) return {REPLACEMENT, i, false};
        code = code << 6 | (text[i] & 0x3F);
    }
    const bool valid =
        code >= SMALLEST_CODE[continuations] && code <= LAST_CODE_POINT && !isSurrogate(code);
    return {valid ? code : REPLACEMENT, continuations + 1, valid};
}

char32_t takeCodePoint(std::string_view& text) {
    const CodePoint read = readCodePoint(text);
    text.remove_prefix(read.bytes);
    return read.code;
}

void appendCodePoint(std::string& text, char32_t code) {
    size_t continuations = 3;
    while (code < SMALLEST_CODE[continuations]) --continuations;
    text += static_cast<char>(LEAD_MARK[continuations] | code >> (6 * continuations));
    while (continuations-- > 0) {
        text += static_cast<char>(0x80 | (code >> (6 * continuations) & 0x3F));
    }
}

bool breaksLine(char32_t code) {
    return code == '\t' || code == '\n' || code == '\v' || code == '\f' || code == '\r' ||
           code == 0x85 || code == 0x2028 || code == 0x2029;
}

struct CodeRange {
    char32_t first;
    char32_t last;
};
constexpr std::array<CodeRange, 22> SHOWS_NOTHING_OR_A_BOX = {{
    {0x00, 0x1F},        // C0 controls
    {0x7F, 0x9F},        // DEL and C1 controls
    {0xAD, 0xAD},        // the soft hyphen
    {0x034F, 0x034F},    // the grapheme joiner
    {0x0600, 0x0605},    // number signs that span the digits after them
    {0x061C, 0x061C},    // the Arabic letter mark
    {0x06DD, 0x06DD},    // the end of an ayah, which spans the digits after it
    {0x115F, 0x1160},    // Hangul fillers
    {0x17B4, 0x17B5},    // inherent vowels
    {0x180B, 0x180F},    // free variation selectors and the vowel separator
    {0x200B, 0x200F},    // zero-width characters and direction marks
    {0x202A, 0x202E},    // embeddings and overrides
    {0x2060, 0x206F},    // the word joiner, invisible operators, isolates
    {0x2800, 0x2800},    // the braille blank
    {0x3164, 0x3164},    // the Hangul filler
    {0xFDD0, 0xFDEF},    // noncharacters
    {0xFEFF, 0xFEFF},    // the byte-order mark
    {0xFFA0, 0xFFA0},    // the halfwidth Hangul filler
    {0xFFF9, 0xFFFC},    // interlinear annotation, the object replacement
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical format controls
    {0xE0000, 0xE007F},  // tags
}};

constexpr std::array<CodeRange, 2> VARIATION_SELECTORS = {{{0xFE00, 0xFE0F}, {0xE0100, 0xE01EF}}};

// What a variation selector cannot vary, besides another selector: spaces and combining marks.
constexpr std::array<CodeRange, 8> TAKES_NO_SELECTOR = {{
    {0x20, 0x20},
    {0xA0, 0xA0},
    {0x0300, 0x036F},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
}};

template <size_t N>
bool isIn(const std::array<CodeRange, N>& ranges, char32_t code) {
    return std::ranges::any_of(ranges, [code](const CodeRange& range) {
        return range.first <= code && code <= range.last;
    });
}

// Each plane's last two code points are noncharacters too.
bool showsNothingOrABox(char32_t code) {
    return (code & 0xFFFE) == 0xFFFE || isIn(SHOWS_NOTHING_OR_A_BOX, code);
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t code = takeCodePoint(utf8);
        if (code < FIRST_PAIRED) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(HIGH_SURROGATE + ((code - FIRST_PAIRED) >> 10));
            units += static_cast<char16_t>(LOW_SURROGATE + (code & 0x3FF));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string text;
    text.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        const bool paired = (code & 0xFC00) == HIGH_SURROGATE && i + 1 < utf16.size() &&
                            (utf16[i + 1] & 0xFC00) == LOW_SURROGATE;
        if (paired) code = FIRST_PAIRED + ((code & 0x3FF) << 10 | (utf16[++i] & 0x3FF));
        appendCodePoint(text, isSurrogate(code) ? REPLACEMENT : code);
    }
    return text;
}

std::string visibleLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    // A variation selector only shows as the letter before it; with none, it shows nothing.
    bool afterLetter = false;
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        if (breaksLine(code)) {
            line += ' ';
            afterLetter = false;
            continue;
        }
        const bool kept =
            !showsNothingOrABox(code) && (afterLetter || !isIn(VARIATION_SELECTORS, code));
        if (kept) appendCodePoint(line, code);
        afterLetter = kept && !isIn(TAKES_NO_SELECTOR, code) && !isIn(VARIATION_SELECTORS, code);
    }
    return line;
}

std::string escapeMalformedUtf8(std::string_view text) {
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const CodePoint read = readCodePoint(text);
        if (read.wellFormed) {
            escaped += text.substr(0, read.bytes);
            text.remove_prefix(read.bytes);
        } else {
            const auto byte = static_cast<unsigned char>(text.front());
            escaped += {'\\', 'x', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF]};
            text.remove_prefix(1);
        }
    }
    return escaped;
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace platform
