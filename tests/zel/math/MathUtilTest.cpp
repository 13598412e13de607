/*
 * Checks MathUtil at its edges: random ranges with scripted draws in place of chance, and
 * arguments such as NaN, reversed limits and INT_MIN.
 */
#include <climits>

#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "support/TestRun.h"
#include "zel/math/MathUtil.h"

namespace zel::MathUtil {
namespace {

TEST(MathUtil, RandomIntReachesBothEnds) {
    const test::TestRun run;
    // Results follow min + floor(draw * (max - min + 1)). For 5 and 1 the factor is -3, so a draw
    // just under 1 gives 5 - 3 = 2. The full int range has 2^32 values, more than an int can
    // count.
    const struct {
        int min, max, lowest, highest;
    } cases[] = {{0, 0, 0, 0},
                 {-3, 2, -3, 2},
                 {5, 4, 5, 5},
                 {5, 1, 5, 2},
                 {INT_MIN, INT_MAX, INT_MIN, INT_MAX}};
    for (const auto& row : cases) {
        platform::Random::i().script = [] { return 0.0; };
        EXPECT_EQ(randomInt(row.min, row.max), row.lowest);
        platform::Random::i().script = [] { return 1 - 1e-12; };
        EXPECT_EQ(randomInt(row.min, row.max), row.highest);
    }
}

TEST(MathUtil, AwkwardArguments) {
    EXPECT_EQ(clamp(5, 10, 0), 10);
    EXPECT_TRUE(std::isnan(clamp(platform::NOT_A_NUMBER, 0, 1)));
    EXPECT_EQ(max2(platform::NOT_A_NUMBER, 2), 2);
    EXPECT_EQ(min2(1, platform::NOT_A_NUMBER), 1);
    EXPECT_EQ(getSign(platform::NOT_A_NUMBER), 0);
    EXPECT_FALSE(isEqualNumber(1, 1 + 1e-9));
    // INT_MIN has a single bit set, which is what counts here, not the sign.
    EXPECT_TRUE(is2Power(1) && is2Power(INT_MIN));
    EXPECT_FALSE(is2Power(0) || is2Power(-2) || is2Power(6));
}

}  // namespace
}  // namespace zel::MathUtil
