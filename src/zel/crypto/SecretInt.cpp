#include "zel/crypto/SecretInt.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Numbers.h"
#include "zel/math/MathUtil.h"

namespace zel {
namespace {

constexpr int SLOT_LIMIT = 100'000'000;
// Odd, so that no two slot values give the same factor.
constexpr uint32_t HASH_MULTIPLIER = 2654435761;

bool contains(const std::vector<size_t>& slots, size_t slot) {
    return std::ranges::find(slots, slot) != slots.end();
}

}  // namespace

SecretInt::SecretInt(int num, int numUsed) {
    if (numUsed < 1 || numUsed > num) throw std::invalid_argument("invalid number of used slots");
    vect.resize(static_cast<size_t>(num));
    while (std::ssize(used) < numUsed) {
        const auto slot = static_cast<size_t>(MathUtil::randomInt(0, num - 1));
        if (!contains(used, slot)) used.push_back(slot);
    }
    for (size_t slot = 0; slot < vect.size(); ++slot) {
        if (!contains(used, slot)) notUsed.push_back(slot);
    }
}

void SecretInt::setValue(int32_t value) {
    const auto refill = [this](size_t slot) {
        vect[slot] = MathUtil::randomInt(-SLOT_LIMIT, SLOT_LIMIT);
    };
    std::for_each(used.rbegin(), used.rend(), refill);
    std::for_each(notUsed.rbegin(), notUsed.rend(), refill);

    int32_t& correction = vect[used.front()];
    correction = platform::wrappingAdd(correction, platform::wrappingSub(value, usedSum()));
    hash = integrityProduct();
}

int32_t SecretInt::getValue(int32_t valueWhenHashDoNotMatch) const {
    return isHashMatch() ? usedSum() : valueWhenHashDoNotMatch;
}

int32_t SecretInt::usedSum() const {
    int32_t sum = 0;
    for (const size_t slot : used) sum = platform::wrappingAdd(sum, vect[slot]);
    return sum;
}

uint32_t SecretInt::integrityProduct() const {
    uint32_t product = 1;
    for (uint32_t k = 0; k < used.size(); ++k) {
        product *= HASH_MULTIPLIER * static_cast<uint32_t>(vect[used[k]]) + k;
    }
    return product;
}

}  // namespace zel
