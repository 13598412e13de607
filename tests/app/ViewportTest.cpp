/*
 * Checks Viewport::choose(), which picks a size for the screen, and the margins that centre it, in
 * the viewport's own pixels and in the screen's.
 */
#include <gtest/gtest.h>

#include "app/Viewport.h"

namespace flitwen {
namespace {

TEST(Viewport, TheLargestThatFitsIsCentredOnTheScreen) {
    const struct {
        double screenWidth, screenHeight;
        double width, height, scale, mobMax, shareHeight;
        double sx, sy, scaledSx, scaledSy;
    } cases[] = {
        {320, 480, 320, 480, 1, 4, 480, 0, 0, 0, 0},
        {480, 800, 320, 480, 1, 4, 480, 0, 26, 0, 40},
        {640, 960, 640, 960, 2, 4, 480, 0, 0, 0, 0},
        {720, 1280, 640, 1136, 2, 4, 568, 0, 0, 0, 1},
        {800, 1280, 768, 1024, 2, 5, 512, 0, 102, 0, 106},
        {1200, 1920, 960, 1704, 3, 4, 852, 52, 0, 59, 0},
        {1440, 1920, 1280, 1920, 4, 4, 480, 80, 0, 80, 0},
        {1536, 2048, 1536, 2048, 4, 5, 512, 0, 0, 0, 0},
        {160, 300, 320, 480, 1, 4, 480, 0, 60, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << 'x' << c.screenHeight);
        const Viewport v = Viewport::choose(c.screenWidth, c.screenHeight);
        EXPECT_EQ(
            std::tie(v.VIEWPORT_WIDTH, v.VIEWPORT_HEIGHT, v.SCALE, v.MOB_MAX, v.SCREENSHOT_HEIGHT),
            std::tie(c.width, c.height, c.scale, c.mobMax, c.shareHeight));
        EXPECT_EQ(
            std::tie(v.VIEWPORT_SX, v.VIEWPORT_SY, v.VIEWPORT_SCALED_SX, v.VIEWPORT_SCALED_SY),
            std::tie(c.sx, c.sy, c.scaledSx, c.scaledSy));
    }
}

TEST(Viewport, RoundingNeverPushesItOffTheScreen) {
    // At twice its width, the screen is taller in shape than the sizes above, so the width decides
    // the scale and no side margin remains. A remainder just below zero must not become -1.
    for (int width = 320; width < 1700; ++width) {
        const Viewport v = Viewport::choose(width, 2 * width);
        ASSERT_EQ(v.VIEWPORT_SCALED_SX, 0) << width;
    }
}

}  // namespace
}  // namespace flitwen
