#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/base/Trackable.h"
#include "platform/codec/Value.h"

namespace zel {

// One source of ads in a mediation's waterfall.
class Adapter : public virtual platform::Trackable {
public:
    // What a configuration says about a network; not-a-number where it says nothing usable.
    struct Rank {
        double priority;
        double weight;
    };

    // None when the configuration does not name the network.
    static std::optional<Rank> findRank(const platform::Value& configuration,
                                        std::string_view network);
    // All that `findRank` reads of a configuration for these networks, and nothing else; null for
    // one that is no object.
    static platform::Value keepRanks(const platform::Value& configuration,
                                     std::span<const std::string_view> networks);

    Adapter(double inPriority, double inWeight) : priority(inPriority), weight(inWeight) {}

    // For the log.
    virtual std::string_view className() const = 0;
    // Leads to a report of success or failure, possibly before it returns.
    virtual void load() {}

    // Lower is tried first; only a number above zero is ever picked.
    double priority;
    // The share in the draw among adapters of one priority.
    double weight;
    // Passed over until the next revival.
    bool used = false;
    // Since the last success or revival.
    int failCount = 0;
};

}  // namespace zel
