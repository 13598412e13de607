/*
 * Stretches the shared random generator's next value over a range of integers or of real numbers.
 */
#include "zel/math/MathUtil.h"

#include "platform/base/Random.h"

namespace zel::MathUtil {

int randomInt(int min, int maxInclusive) {
    // Starting with 1.0 keeps the sum in double, where a wide range cannot overflow int. From 3 to
    // 5 the count is 3.
    const double count = 1.0 + maxInclusive - min;
    return platform::toInt(std::floor(platform::Random::i().next() * count) + min);
}

double randomNumber(double min, double maxExclusive) {
    return min + platform::Random::i().next() * (maxExclusive - min);
}

}  // namespace zel::MathUtil
