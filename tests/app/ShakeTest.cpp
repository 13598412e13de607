/*
 * Steps a Shake at 60 frames a second until it stops by itself, and follows how far it strays on
 * either axis.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/Shake.h"
#include "support/TestRun.h"

namespace flitwen {
namespace {

TEST(Shake, StraysWithinItsMagnitudeAndEndsAtItsOrigin) {
    const test::TestRun run;
    Shake shake;
    shake.init(100, 200, 0, 0.13, 10).start();

    int frames = 0;
    double farthest = 0;
    for (; shake.isPlaying; ++frames) {
        shake.update(1.0 / 60);
        farthest = std::max({farthest, std::abs(shake.x - 100), std::abs(shake.y - 200)});
    }
    // 0.13 s is 7.8 frames, so the eighth ends it.
    EXPECT_EQ(frames, 8);
    // Without this, a shake that never moved would pass.
    EXPECT_GT(farthest, 0.1);
    EXPECT_LE(farthest, 10);
    EXPECT_EQ(shake.x, 100);
    EXPECT_EQ(shake.y, 200);
}

}  // namespace
}  // namespace flitwen
