/*
 * Checks and trims what players send, for requests and stored rows alike. The two id checks only
 * accept or reject, while a name is never rejected but cut down to what may be kept.
 */
#include "server/PlayerFields.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace server {

namespace {

constexpr std::string_view GUID_PATTERN = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
static_assert(GUID_PATTERN.size() == GUID_LENGTH);

bool isUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool isIdCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
           c == '_' || c == '-';
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

bool isPlayerGuid(std::string_view text) {
    // Each "x" stands for a digit and any other place must match itself. Lower-case hexadecimal
    // fails.
    return text.size() == GUID_PATTERN.size() &&
           std::ranges::equal(text, GUID_PATTERN, [](char c, char place) {
               return place == 'x' ? isUpperHex(c) : c == place;
           });
}

bool isLeaderboardId(std::string_view text) {
    return !text.empty() && text.size() <= MAX_LEADERBOARD_ID_LENGTH &&
           std::ranges::all_of(text, isIdCharacter);
}

std::string keptName(std::string_view utf8) {
    std::u16string units = platform::toUtf16(utf8);
    // Done before the cut, so dropped units do not count towards the limit.
    std::erase_if(units, [](char16_t unit) { return unit < u' ' || unit >= 0xFFFE; });
    if (units.size() > MAX_NAME_UNITS) {
        // If unit 64 is the first half of a pair, 63 units are kept.
        const bool splitsPair = isHighSurrogate(units[MAX_NAME_UNITS - 1]);
        units.resize(splitsPair ? MAX_NAME_UNITS - 1 : MAX_NAME_UNITS);
    }
    return platform::toUtf8(units);
}

}  // namespace server
