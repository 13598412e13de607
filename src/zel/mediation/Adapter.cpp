/*
 * Reads a network's priority and weight from a configuration keyed by network name, and reduces a
 * configuration to those numbers for chosen networks. Both functions share the member names above
 * them, so what keepRanks keeps is what findRank looks up.
 */
#include "zel/mediation/Adapter.h"

#include "platform/base/Numbers.h"

namespace zel {

using platform::Value;

namespace {

// The members of a network's entry.
constexpr const char* PRIORITY = "p";
constexpr const char* WEIGHT = "w";

}  // namespace

std::optional<Adapter::Rank> Adapter::findRank(const platform::Value& configuration,
                                               std::string_view network) {
    // Being named is what counts: an entry that is an empty object still gives a rank, with both
    // numbers not-a-number.
    if (!configuration.members().contains(network)) return std::nullopt;
    const platform::Value& entry = configuration[network];
    return Rank{entry[PRIORITY].asNumber(platform::NOT_A_NUMBER),
                entry[WEIGHT].asNumber(platform::NOT_A_NUMBER)};
}

Value Adapter::keepRanks(const Value& configuration, std::span<const std::string_view> networks) {
    if (!configuration.getIf<Value::Object>()) return {};
    Value::Object kept;
    for (const std::string_view network : networks) {
        const auto entry = configuration.members().find(network);
        if (entry == configuration.members().end()) continue;
        Value::Object rank;
        for (const char* number : {PRIORITY, WEIGHT}) {
            // A member of another kind is left out rather than copied.
            if (entry->second[number].isNumber()) rank[number] = entry->second[number];
        }
        // Stored even when it holds no numbers, because findRank treats a named network
        // differently from an absent one.
        kept[std::string(network)] = std::move(rank);
    }
    return kept;
}

}  // namespace zel
