/*
 * Splits a target's query into raw parameters once, and checks each value only when it is read.
 * `text` and `integer` both go through `raw`, so they share its refusals.
 */
#include "server/Query.h"

#include <algorithm>
#include <charconv>

#include "platform/base/Text.h"
#include "platform/codec/PercentEncoding.h"
#include "server/PlayerFields.h"

namespace server {

Query::Query(std::string_view target) {
    const size_t mark = target.find('?');
    if (mark == std::string_view::npos) return;
    for (const std::string& pair : platform::split(target.substr(mark + 1), '&')) {
        const size_t equals = pair.find('=');
        // Parts without "=" are skipped and so count as missing when read.
        if (equals == std::string::npos) continue;
        // emplace keeps the first of two equal names: "a=1&a=2" reads as 1.
        parameters.emplace(pair.substr(0, equals), pair.substr(equals + 1));
    }
}

// The reference points into the map and lives as long as the Query.
const std::string& Query::raw(std::string_view name) const {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw BadQuery(platform::concat(name, " is missing"));
    if (!std::ranges::all_of(found->second, [](char c) { return c > ' ' && c <= '~'; })) {
        throw BadQuery(platform::concat(name, " is not escaped"));
    }
    return found->second;
}

std::string Query::text(std::string_view name) const {
    return keptName(platform::percentUnescape(raw(name)));
}

int Query::integer(std::string_view name) const {
    const std::string& digits = raw(name);
    const char* const last = digits.data() + digits.size();
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // The whole value must be digits, with "-" allowed in front: "12x", "+5", an empty value and
    // one beyond int are refused.
    if (error != std::errc() || end != last) {
        throw BadQuery(platform::concat(name, " is not an integer"));
    }
    return value;
}

}  // namespace server
