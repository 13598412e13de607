#include "zel/mediation/Adapter.h"

#include "platform/base/Numbers.h"

namespace zel {

std::optional<Adapter::Rank> Adapter::findRank(const platform::Value& configuration,
                                               std::string_view network) {
    if (!configuration.members().contains(network)) return std::nullopt;
    const platform::Value& entry = configuration[network];
    return Rank{entry["p"].asNumber(platform::NOT_A_NUMBER),
                entry["w"].asNumber(platform::NOT_A_NUMBER)};
}

}  // namespace zel
