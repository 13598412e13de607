#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/codec/Value.h"

namespace bench {

// Every reading of every figure, one for each run, under names such as "frames.low.quads".
class Samples {
public:
    // A number, or all the numbers inside an object.
    void add(const std::string& name, const platform::Value& figures);

    // All three throw for a figure that has no reading.
    double median(const std::string& name) const;
    double lowest(const std::string& name) const;
    double highest(const std::string& name) const;

private:
    std::map<std::string, std::vector<double>> readings;
};

}  // namespace bench
