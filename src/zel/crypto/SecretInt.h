#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zel {

// An integer that never sits in memory as itself: it is the sum of a few slots hidden among
// decoys, all refilled at every change, and a product over those slots shows tampering.
class SecretInt {
public:
    static constexpr int DEFAULT_NUM = 200;
    static constexpr int DEFAULT_NUM_USED = 4;

    // Reads 0 at first. Throws std::invalid_argument unless 1 <= numUsed <= num.
    explicit SecretInt(int num = DEFAULT_NUM, int numUsed = DEFAULT_NUM_USED);

    void setValue(int32_t value);
    int32_t getValue(int32_t valueWhenHashDoNotMatch = 0) const;
    bool isHashMatch() const { return hash == integrityProduct(); }

    std::vector<int32_t> vect;
    // Indices into `vect`; the first used slot carries the correction.
    std::vector<std::size_t> used;
    std::vector<std::size_t> notUsed;

private:
    int32_t usedSum() const;
    uint32_t integrityProduct() const;

    uint32_t hash = 0;
};

}  // namespace zel
