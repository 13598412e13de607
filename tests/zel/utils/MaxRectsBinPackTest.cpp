/*
 * Checks how rectangles are packed into a bin and how images are copied onto a page by means of
 * that packing. The packer keeps lists of free and used rectangles, which the tests read and in
 * one case replace. An insert returns the place it found, or an empty rectangle if there is none.
 * A bulk insert spreads its work over several frames and reports through signals, so it needs a
 * running TestRun.
 */
#include <gmock/gmock.h>

#include "platform/host/Clock.h"
#include "support/TestRun.h"
#include "zel/utils/MaxRectsBinPack.h"
#include "zel/utils/MaxRectsBinPackBitmapData.h"

namespace zel {
namespace {

using platform::Rect;
using testing::ElementsAre;
using Packer = MaxRectsBinPack;
using Pages = MaxRectsBinPackBitmapData;

constexpr auto AREA_FIT = Packer::METHOD_RECT_BEST_AREA_FIT;

TEST(MaxRectsBinPack, PlacingSplitsTheFreeRoomIntoMaximalRectangles) {
    Packer packer(100, 100);
    EXPECT_EQ(packer.insert(60, 60, AREA_FIT), (Rect{0, 0, 60, 60}));
    EXPECT_EQ(packer.insert(50, 50, AREA_FIT), Rect());
    // The strips below and beside the 60 by 60 square overlap in the corner. Each is only 40
    // across, too narrow for 50 by 50.
    EXPECT_THAT(packer.freeRectangles, ElementsAre(Rect{0, 60, 100, 40}, Rect{60, 0, 40, 100}));
    // A tie: the earlier free rectangle takes it.
    EXPECT_EQ(packer.insert(10, 10, AREA_FIT), (Rect{0, 60, 10, 10}));
    EXPECT_THROW(packer.insert(1, 1, Packer::Method{6}), std::invalid_argument);
}

TEST(MaxRectsBinPack, EachRulePrefersAnotherPlace) {
    // Each room suits one rule best for a 10 by 10 square. In order: 10 by 90 leaves 0 across its
    // width, the second has the smallest y, the third touches the left edge of the bin, 15 by 15
    // leaves 5 on its longer side where 11 by 18 leaves 8, and 11 by 18 has the smallest area, 198
    // against 225.
    const std::pair<Packer::Method, Rect> cases[] = {
        {Packer::METHOD_RECT_BEST_SHORT_SIDE_FIT, {100, 50, 10, 90}},
        {Packer::METHOD_RECT_BOTTOM_LEFT_RULE, {200, 5, 50, 50}},
        {Packer::METHOD_RECT_CONTACT_POINT_RULE, {0, 300, 50, 50}},
        {Packer::METHOD_RECT_BEST_LONG_SIDE_FIT, {300, 50, 15, 15}},
        {Packer::METHOD_RECT_BEST_AREA_FIT, {400, 50, 11, 18}},
    };
    for (const auto& [method, room] : cases) {
        Packer packer(1000, 1000);
        packer.freeRectangles.clear();
        for (const auto& each : cases) packer.freeRectangles.push_back(each.second);
        EXPECT_EQ(packer.insert(10, 10, method), (Rect{room.x, room.y, 10, 10}));
    }
}

TEST(MaxRectsBinPack, TurnsARectangleOnlyWhenAllowed) {
    Packer packer(20, 10);
    EXPECT_EQ(packer.insert(10, 20, AREA_FIT), Rect());
    packer.allowFlip = true;
    EXPECT_EQ(packer.insert(10, 20, AREA_FIT), (Rect{0, 0, 20, 10}));
}

TEST(MaxRectsBinPack, NoRuleOverlapsRectanglesOrLeavesTheBin) {
    for (unsigned method = 1; method <= 5; ++method) {
        Packer packer(128, 96);
        packer.allowFlip = true;
        for (int i = 0; i < 80; ++i) {
            // The sizes run from 3 to 25 by 2 to 18 and are the same in each run. Once the bin
            // fills up some find no place, so the result is not checked.
            packer.insert(3 + i * 7 % 23, 2 + i * 5 % 17, Packer::Method{method});
        }
        double area = 0;
        for (const Rect& a : packer.usedRectangles) {
            area += a.width * a.height;
            EXPECT_EQ(a.intersected({0, 0, 128, 96}), a);
            for (const Rect& b : packer.usedRectangles) {
                EXPECT_TRUE(&a == &b || a.intersected(b).isEmpty());
            }
        }
        // Without this a packer could pass by placing next to nothing.
        EXPECT_GT(area, 0.75 * 128 * 96) << "method " << method;
    }
}

TEST(MaxRectsBinPack, BulkInsertTakesTheBestFitFirstInSlicesOfTime) {
    struct SlowPacker : Packer {
        using Packer::Packer;
        void placeRect(const Rect& node) override {
            Packer::placeRect(node);
            // Each placement takes 20 milliseconds of the simulated clock, so the time slice runs
            // out before the list is done.
            platform::Clock::i().advance(0.02);
        }
    };
    test::TestRun run;
    SlowPacker packer(100, 100);
    std::string events;
    packer.onProgress.add([&] { events += "progress "; });
    packer.onComplete.add([&] { events += "complete"; });
    std::vector<Rect> pending{{0, 0, 10, 10}, {0, 0, 101, 1}, {0, 0, 100, 60}, {0, 0, 50, 40}};

    packer.insertBulk(pending, AREA_FIT);
    EXPECT_EQ(events, "progress ");
    // A single insert is refused while the bulk insert is under way.
    EXPECT_THROW(packer.insert(1, 1, AREA_FIT), std::logic_error);
    run.step(3);
    EXPECT_EQ(events, "progress complete");
    // The 100 by 60 rectangle leaves the least area and goes first, the 10 by 10 one last. The
    // caller's list is changed in place, so it has to live until the end, when it holds only what
    // did not fit.
    EXPECT_THAT(packer.usedRectangles,
                ElementsAre(Rect{0, 0, 100, 60}, Rect{0, 60, 50, 40}, Rect{50, 60, 10, 10}));
    EXPECT_THAT(pending, ElementsAre(Rect{0, 0, 101, 1}));
}

platform::BitmapDataPtr image(int width, int height, uint32_t argb = 0xFF112233) {
    return std::make_shared<platform::BitmapData>(width, height, true, argb);
}

TEST(MaxRectsBinPackBitmapData, CopiesImagesWithAGapAndStopsAtTheFirstMisfit) {
    const std::vector images{
        image(30, 30), {}, image(40, 20, 0xFF445566), image(60, 60), image(1, 1)};
    const auto [page, rects] = Pages::tryBinPack(images, 64, 64);
    // The gap is 2 pixels: the next image starts at 30 + 2 = 32. A null image takes an empty
    // rectangle in the result. The 60 by 60 image ends the packing, so the last one is not tried
    // although it would fit.
    EXPECT_THAT(rects, ElementsAre(Rect{0, 0, 30, 30}, Rect(), Rect{0, 32, 40, 20}));
    EXPECT_EQ(page->getPixel32(29, 29), 0xFF112233);
    EXPECT_EQ(page->getPixel32(29, 30), 0);
    EXPECT_EQ(page->getPixel32(39, 32), 0xFF445566);
    EXPECT_FALSE(Pages::binPack(images, 64, 64));
    EXPECT_FALSE(Pages::binPackOptimize(images, 64, 64));
}

TEST(MaxRectsBinPackBitmapData, ChoosesTheSmallestPageAndOfTwoTheNarrower) {
    // The gap counts at the far edge too: 254 + 2 just fills 256, while 255 finds no place. When
    // not all images fit, the page has the full size allowed and the result lists those placed
    // before the misfit.
    const struct {
        std::vector<platform::BitmapDataPtr> images;
        Rect page;
        size_t placed;
    } cases[] = {
        {{}, {0, 0, 32, 32}, 0},
        {{image(30, 30)}, {0, 0, 32, 64}, 1},
        {{image(100, 10)}, {0, 0, 128, 32}, 1},
        {{image(254, 254)}, {0, 0, 256, 256}, 1},
        {{image(200, 200), image(200, 200)}, {0, 0, 256, 256}, 1},
        {{image(255, 1)}, {0, 0, 256, 256}, 0},
    };
    for (const auto& [images, page, placed] : cases) {
        const auto result = Pages::tryBinPackOptimize(images, 256, 256);
        EXPECT_EQ(result.bd->rect(), page);
        EXPECT_EQ(result.rects.size(), placed);
    }
}

}  // namespace
}  // namespace zel
