#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// Of an even number of samples, the higher of the two in the middle.
inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

}  // namespace bench
