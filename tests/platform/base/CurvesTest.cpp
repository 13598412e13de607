/*
 * Compares the easing functions with known values at the ends and the quarter points, and samples
 * the noise closely to check its range and smoothness.
 */
#include <gtest/gtest.h>

#include "platform/base/Easing.h"
#include "platform/base/PerlinNoise.h"

namespace platform {
namespace {

TEST(Easing, FollowsThePublishedCurves) {
    struct Case {
        Easing::Function function;
        double atQuarter;
        double atThreeQuarters;
    };
    const Case cases[] = {
        {Easing::linear, 0.25, 0.75},
        {Easing::quadIn, 0.0625, 0.5625},
        {Easing::quadOut, 0.4375, 0.9375},
        {Easing::quadInOut, 0.125, 0.875},
        {Easing::quintIn, 0.000977, 0.237305},
        {Easing::quintOut, 0.762695, 0.999023},
        {Easing::quintInOut, 0.015625, 0.984375},
        {Easing::backIn, -0.064137, 0.182590},
        {Easing::backOut, 0.817410, 1.064137},
        {Easing::backInOut, -0.099682, 1.099682},
        {Easing::elasticIn, -0.005524, 0.088388},
        {Easing::elasticOut, 0.911612, 1.005524},
        {Easing::elasticInOut, 0.011969, 0.988031},
    };
    // The arguments are time, start, change and duration. With a duration of 2, the times 0.5 and
    // 1.5 are the quarter points; quadIn at 0.5 gives 5 + 10 * 0.0625 = 5.625. The ends must be
    // exact, so that an animation stops right on its target.
    for (const auto& [ease, atQuarter, atThreeQuarters] : cases) {
        SCOPED_TRACE(atQuarter);
        EXPECT_EQ(ease(0, 5, 10, 2), 5);
        EXPECT_NEAR(ease(0.5, 5, 10, 2), 5 + 10 * atQuarter, 1e-4);
        EXPECT_NEAR(ease(1.5, 5, 10, 2), 5 + 10 * atThreeQuarters, 1e-4);
        EXPECT_EQ(ease(2, 5, 10, 2), 15);
    }
}

TEST(PerlinNoise, DriftsSmoothlyBetweenZeroAndOne) {
    const PerlinNoise generator{.octaves = 3, .falloff = 0.5};
    // The limits start at the opposite ends of the range, so that the samples pull them apart.
    // Noise that hardly moved would pass the smoothness check but fail the bounds of 0.4 and 0.6.
    double low = 1;
    double high = 0;
    for (double x = 1000; x < 1020; x += 0.01) {
        const double value = generator.noise(x, 1, 1);
        ASSERT_NEAR(generator.noise(x + 0.01, 1, 1), value, 0.02);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_TRUE(low >= 0 && low < 0.4) << low;
    EXPECT_TRUE(high > 0.6 && high <= 1) << high;
}

}  // namespace
}  // namespace platform
