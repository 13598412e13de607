#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Text.h"

// Operations on UTF-8 text. Lengths and the emoji test count UTF-16 code units.
namespace zel::StringUtil {

bool isNullOrEmpty(std::optional<std::string_view> text);
bool isAllSpace(std::optional<std::string_view> text);

// The space and every control character count as blank.
std::string trim(std::string_view input);
std::string ltrim(std::string_view input);
std::string rtrim(std::string_view input);

inline bool beginsWith(std::string_view input, std::string_view prefix) {
    return input.starts_with(prefix);
}

inline bool endsWith(std::string_view input, std::string_view suffix) {
    return input.ends_with(suffix);
}

// Fills the first "{0}" with the first value, then the first "{1}" with the second, and so on.
template <class... Values>
std::string simplace(std::string_view pattern, const Values&... values) {
    std::string text(pattern);
    int index = 0;
    for (const std::string& value :
         std::initializer_list<std::string>{platform::concat(values)...}) {
        const std::string placeholder = platform::concat('{', index++, '}');
        const size_t at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string replaceAll(std::string_view input, std::string_view from, std::string_view to);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

// The padding is added whole, so it may overshoot the length; an empty one adds nothing.
std::string paddingLeft(std::string_view text, std::string_view padding, int length);
std::string paddingRight(std::string_view text, std::string_view padding, int length);

// Symbols of a single code unit count as emoji only at the very end of the text.
bool hasEmoji(std::string_view text);
std::string removeEmoji(std::string_view text);

// The first `limit` parts, less the empty ones. Without a delimiter the text is one part; an empty
// delimiter parts it into characters.
std::vector<std::string> splitClean(std::string_view text,
                                    std::optional<std::string_view> delim = {},
                                    uint32_t limit = UINT32_MAX);
std::vector<std::string> removeEmptyStringsInArray(std::vector<std::string> texts);

std::string removeWhitespaces(std::string_view text);
// Keeps the first occurrence of each character.
std::string removeDuplicateCharacters(std::string_view text);

}  // namespace zel::StringUtil
