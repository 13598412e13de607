/*
 * Flattens JSON figures into dotted names, collects the readings of each name, and reduces them to
 * one number on request.
 */
#include "table/Samples.h"

#include "Median.h"

namespace bench {

void Samples::add(const std::string& name, const platform::Value& figures) {
    if (figures.isNumber()) readings[name].push_back(figures.asNumber());
    // {"low": {"quads": 3}} added as "frames" becomes a reading of 3 under "frames.low.quads".
    for (const auto& [key, member] : figures.members()) add(name + '.' + key, member);
}

double Samples::median(const std::string& name) const {
    return bench::median(readings.at(name));
}

double Samples::lowest(const std::string& name) const {
    return std::ranges::min(readings.at(name));
}

double Samples::highest(const std::string& name) const {
    return std::ranges::max(readings.at(name));
}

}  // namespace bench
