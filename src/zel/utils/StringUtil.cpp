/*
 * Text helpers for UTF-8 strings that work on three kinds of unit. Trimming and splitting at a
 * delimiter look at bytes; emoji, whitespace removal and padding lengths go through UTF-16;
 * duplicates are compared as whole characters. splitAt is the shared core of replaceAll and
 * splitClean, and falls back to whole characters when the delimiter is empty.
 */
#include "zel/utils/StringUtil.h"

#include <algorithm>
#include <array>
#include <set>

#include "zel/utils/Misc.h"

namespace zel::StringUtil {
namespace {

// Both ends belong to the range.
struct CodeRange {
    int first;
    int last;

    bool contains(int code) const { return code >= first && code <= last; }
};

constexpr CodeRange HIGH_SURROGATES{0xD800, 0xDBFF};
constexpr int FIRST_LOW_SURROGATE = 0xDC00;
constexpr int COMBINING_KEYCAP = 0x20E3;
constexpr CodeRange PAIR_EMOJI{0x1D000, 0x1F77F};
constexpr std::array<CodeRange, 4> SYMBOL_EMOJI_RANGES{
    {{0x2100, 0x27FF}, {0x2B05, 0x2B07}, {0x2934, 0x2935}, {0x3297, 0x3299}}};
constexpr std::u16string_view SYMBOL_EMOJI = u"\u00A9\u00AE\u303D\u3030\u2B55\u2B1C\u2B1B\u2B50";

constexpr CodeRange TYPOGRAPHIC_SPACES{0x2000, 0x200A};
constexpr std::u16string_view OTHER_SPACES = u"\u00A0\u1680\u2028\u2029\u202F\u205F\u3000\uFEFF";

bool isBlank(char byte) {
    // Without the cast, bytes above 0x7F would be negative where char is signed, and the trims
    // would eat the ends of non-ASCII text. Control characters count as blank too.
    return static_cast<unsigned char>(byte) <= ' ';
}

bool isWhitespace(char16_t unit) {
    return Misc::isSpace(unit) || TYPOGRAPHIC_SPACES.contains(unit) ||
           OTHER_SPACES.find(unit) != OTHER_SPACES.npos;
}

// How many units the emoji at that position takes; 0 where there is none.
size_t emojiLength(std::u16string_view units, size_t at) {
    const char16_t unit = units[at];
    if (at + 1 == units.size()) {
        const auto holdsUnit = [unit](CodeRange range) { return range.contains(unit); };
        const bool isSymbol = std::ranges::any_of(SYMBOL_EMOJI_RANGES, holdsUnit) ||
                              SYMBOL_EMOJI.find(unit) != SYMBOL_EMOJI.npos;
        return isSymbol ? 1 : 0;
    }
    const char16_t next = units[at + 1];
    if (!HIGH_SURROGATES.contains(unit)) return next == COMBINING_KEYCAP ? 2 : 0;
    // Joins the two surrogates into one code point: 0xD83D and 0xDE00 give 0x3D * 0x400 + 0x200 +
    // 0x10000 = 0x1F600, which is in the range.
    const int code =
        (unit - HIGH_SURROGATES.first) * 0x400 + (next - FIRST_LOW_SURROGATE) + 0x10000;
    return PAIR_EMOJI.contains(code) ? 2 : 0;
}

// Whole characters, since UTF-8 cannot hold half of a surrogate pair.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> parts;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character: in C3 A9 the first byte opens a part
        // and the second joins it. A stray one at the very start opens its own part, since there
        // is none to join.
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues || parts.empty()) parts.emplace_back();
        parts.back() += byte;
    }
    return parts;
}

std::vector<std::string> splitAt(std::string_view text, std::string_view delim) {
    // An empty delimiter would be found at position 0 for ever, so it must not reach the loop.
    if (delim.empty()) return characters(text);
    std::vector<std::string> parts;
    for (size_t at = text.find(delim); at != text.npos; at = text.find(delim)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delim.size());
    }
    // The rest is added even when empty: "a,b," gives "a", "b" and "", and an empty text gives one
    // empty part.
    parts.emplace_back(text);
    return parts;
}

std::string paddingFor(std::string_view text, std::string_view padding, int length) {
    const auto step = std::ssize(platform::toUtf16(padding));
    std::string added;
    // Only whole paddings are added, so the result can overshoot: "7" padded with "ab" to 4 grows
    // from 1 to 3 to 5 units. An empty padding has step 0 and would never finish without the first
    // test.
    for (auto units = std::ssize(platform::toUtf16(text)); step > 0 && units < length;
         units += step) {
        added += padding;
    }
    return added;
}

}  // namespace

bool isNullOrEmpty(std::optional<std::string_view> text) {
    return !text || text->empty();
}

bool isAllSpace(std::optional<std::string_view> text) {
    // A missing text and an empty one both count as all space.
    return !text || std::ranges::all_of(*text, Misc::isSpace);
}

std::string trim(std::string_view input) {
    return ltrim(rtrim(input));
}

std::string ltrim(std::string_view input) {
    return {std::ranges::find_if_not(input, isBlank), input.end()};
}

std::string rtrim(std::string_view input) {
    // base() points just past the last byte to keep: for "ab  " the backward search stops at 'b'
    // and the copy ends at position 2. An all-blank text gives an empty string.
    return {input.begin(), std::find_if_not(input.rbegin(), input.rend(), isBlank).base()};
}

std::string replaceAll(std::string_view input, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, so replacing "a" with "aa" in "aba" ends at "aabaa". An
    // empty `from` puts `to` between the characters: "abc" and "-" give "a-b-c".
    return join(splitAt(input, from), to);
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) text.append(i > 0 ? separator : "").append(parts[i]);
    return text;
}

std::string paddingLeft(std::string_view text, std::string_view padding, int length) {
    return platform::concat(paddingFor(text, padding, length), text);
}

std::string paddingRight(std::string_view text, std::string_view padding, int length) {
    return platform::concat(text, paddingFor(text, padding, length));
}

bool hasEmoji(std::string_view text) {
    const std::u16string units = platform::toUtf16(text);
    for (size_t at = 0; at < units.size(); ++at) {
        if (emojiLength(units, at) > 0) return true;
    }
    return false;
}

std::string removeEmoji(std::string_view text) {
    std::u16string units = platform::toUtf16(text);
    for (size_t at = 0; at < units.size();) {
        const size_t length = emojiLength(units, at);
        units.erase(at, length);
        // After a removal the next unit has moved to this index, so the index advances only when
        // nothing was erased.
        if (length == 0) ++at;
    }
    return platform::toUtf8(units);
}

std::vector<std::string> splitClean(std::string_view text, std::optional<std::string_view> delim,
                                    uint32_t limit) {
    std::vector<std::string> parts = delim ? splitAt(text, *delim) : std::vector{std::string(text)};
    // The limit counts empty parts, because they are dropped only afterwards: ",a,b" split at ","
    // with a limit of 2 leaves just "a".
    if (parts.size() > limit) parts.resize(limit);
    return removeEmptyStringsInArray(std::move(parts));
}

std::vector<std::string> removeEmptyStringsInArray(std::vector<std::string> texts) {
    std::erase(texts, "");
    return texts;
}

std::string removeWhitespaces(std::string_view text) {
    std::u16string units = platform::toUtf16(text);
    // Each space in the tables is a single unit and none is a surrogate, so erasing units cannot
    // split a pair.
    std::erase_if(units, isWhitespace);
    return platform::toUtf8(units);
}

std::string removeDuplicateCharacters(std::string_view text) {
    std::set<std::string> seen;
    std::string unique;
    for (const std::string& character : characters(text)) {
        // insert reports true only for a character not met before, so the first of each stays in
        // its place: "hello" becomes "helo".
        if (seen.insert(character).second) unique += character;
    }
    return unique;
}

}  // namespace zel::StringUtil
