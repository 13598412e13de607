#pragma once

#include <vector>

#include "platform/base/Random.h"

namespace zel {

// Draws one candidate, each with the chance of its `weight`; when all weigh nothing, the first.
// Null when there is none or the weights are no numbers. `tolerance` lets the last one win a draw
// that rounding has left a little beyond it.
template <class T>
T* pickByWeight(const std::vector<T*>& candidates, double tolerance = 0) {
    double total = 0;
    for (const T* candidate : candidates) total += candidate->weight;

    double rest = platform::Random::i().next() * total;
    for (T* candidate : candidates) {
        rest -= candidate->weight;
        if (rest <= tolerance) return candidate;
    }
    return nullptr;
}

}  // namespace zel
