/*
 * Checks bitmap helpers on small pictures whose pixels can be worked out by hand. The boundary
 * search, tested first, serves later tests as a measure of what was painted. It gives the distance
 * between the outermost pixels, so a painted width of n reads n - 1. Some calls dispose a picture,
 * which shows as its width dropping to 0.
 */
#include <gmock/gmock.h>

#include "platform/classic/Shape.h"
#include "platform/classic/TextField.h"
#include "zel/displays/BitmapUtil.h"
#include "zel/displays/MultipleBitmap.h"

namespace zel {
namespace {

using classic::Quality;
using platform::BitmapData;
using platform::BitmapDataPtr;
using platform::Rect;
using testing::ElementsAre;

constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t RED = 0xFFFF0000;

BitmapDataPtr filled(int width, int height, uint32_t argb) {
    return std::make_shared<BitmapData>(width, height, true, argb);
}

BitmapDataPtr rowOf(const std::vector<uint32_t>& pixels) {
    BitmapDataPtr picture = filled(static_cast<int>(pixels.size()), 1, 0);
    for (int x = 0; x < picture->width(); ++x)
        picture->setPixel32(x, 0, pixels[static_cast<size_t>(x)]);
    return picture;
}

std::vector<uint32_t> pixelsOf(const BitmapDataPtr& picture) {
    return {picture->pixels().begin(), picture->pixels().end()};
}

TEST(BitmapUtil, TheBoundaryIsTheDistanceBetweenTheOutermostPixels) {
    BitmapData picture(20, 20, true, 0);
    EXPECT_EQ(BitmapUtil::findBitmapDataBoundary(picture), Rect());
    picture.setPixel32(5, 7, BLACK);
    EXPECT_EQ(BitmapUtil::findBitmapDataBoundary(picture), (Rect{5, 7, 0, 0}));
    // An alpha of 1 already counts as painted: x runs from 5 to 19 and y from 2 to 7, hence 14 by
    // 5.
    picture.setPixel32(19, 2, 0x01000000);
    EXPECT_EQ(BitmapUtil::findBitmapDataBoundary(picture), (Rect{5, 2, 14, 5}));
    // The far limits are inclusive, as the pixel at (19, 2) is still found, while the one at (5,
    // 7) falls outside.
    EXPECT_EQ(BitmapUtil::findBitmapDataBoundaryAdv(picture, 6, 0, 19, 2), (Rect{19, 2, 0, 0}));
    EXPECT_THROW(BitmapUtil::findBitmapDataBoundary(BitmapData(2, 2, false)),
                 std::invalid_argument);
}

TEST(BitmapUtil, ResamplingRepeatsOrAveragesPixels) {
    const BitmapDataPtr source = rowOf({BLACK, WHITE});
    const auto scaled = [&](int width, bool smoothing, bool dispose) {
        return BitmapUtil::scaleBitmapDataWithQuality(source, width, 1, smoothing, Quality::best,
                                                      dispose);
    };
    // An unchanged size hands back the source itself, and the dispose flag then leaves it alive
    // for the lines below.
    EXPECT_EQ(scaled(2, true, true), source);
    EXPECT_THAT(pixelsOf(BitmapUtil::scaleBitmapData(*source, 2, 1)), ElementsAre(BLACK, WHITE));
    EXPECT_THAT(pixelsOf(BitmapUtil::flipBitmapDataX(*source)), ElementsAre(WHITE, BLACK));
    // Half of 255 is 127.5, so the tolerance lets each channel be off by one.
    EXPECT_NEAR(scaled(1, true, false)->getPixel32(0, 0), 0xFF7F7F7F, 0x010101);
    EXPECT_NEAR(BitmapUtil::scaleBitmapDataWithAntiAliasing(*source, 1, 1, 4)->getPixel32(0, 0),
                0xFF7F7F7F, 0x020202);
    // This call has to come after the other uses of the pixels, since it disposes the source.
    EXPECT_THAT(pixelsOf(scaled(6, false, true)),
                ElementsAre(BLACK, BLACK, BLACK, WHITE, WHITE, WHITE));
    EXPECT_EQ(source->width(), 0);
}

TEST(BitmapUtil, TilesBeyondTheEdgeAreTransparentThere) {
    const auto rows = BitmapUtil::sliceBmpDataIntoSquares(BitmapData(100, 50, false, RED), 32);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1].size(), 4u);
    // The last tile starts at (96, 32) and gets 4 by 18 source pixels, so the distances are 3 and
    // 17; the rest is transparent though the source is opaque.
    EXPECT_EQ(BitmapUtil::findBitmapDataBoundary(*rows[1][3]), (Rect{0, 0, 3, 17}));
}

TEST(BitmapUtil, TestsAndEditsTransparency) {
    const BitmapDataPtr picture = rowOf({0, 0x80FF0000});
    EXPECT_TRUE(BitmapUtil::checkBitmapHasTransparency(*picture));
    EXPECT_TRUE(BitmapUtil::checkBitmapHasSpecificColor(*picture, 0x80FF0000));
    EXPECT_THAT(pixelsOf(BitmapUtil::extractAlpha(*picture)), ElementsAre(BLACK, 0xFF808080));
    // Alpha 0 alone counts as transparency: once the first pixel has alpha 1 the check turns
    // false.
    BitmapUtil::replaceTransparencyWithColor(*picture, 0x01000000);
    EXPECT_FALSE(BitmapUtil::checkBitmapHasTransparency(*picture));
    EXPECT_EQ(BitmapUtil::extractAlpha(BitmapData(1, 1, false)), nullptr);
}

TEST(BitmapUtil, TheSnappingFixKeepsTheShownSizeAndAFlatColour) {
    classic::Bitmap bitmap(filled(64, 32, 0xFF406080));
    BitmapUtil::fixPixelSnapping(bitmap, 2);
    // The picture loses one pixel each way and the scale makes up for it, 64 / 63 across.
    EXPECT_EQ(bitmap.bitmapData()->rect(), (Rect{0, 0, 63, 31}));
    EXPECT_DOUBLE_EQ(bitmap.width(), 64);
    EXPECT_DOUBLE_EQ(bitmap.height(), 32);
    EXPECT_THAT(pixelsOf(bitmap.bitmapData()), testing::Each(0xFF406080));
}

TEST(BitmapUtil, ACircleLeavesRoomForItsLine) {
    const auto circle =
        BitmapUtil::createCircleBitmapData(13, Quality::best, 0xFFFFFF, 1, 2, 0xFF0000, 1, 1);
    EXPECT_EQ(circle->width(), 32);
    // A line of width 2 centred on radius 13 reaches 14 from the centre at 16, so pixels 2 to 29
    // are painted.
    EXPECT_EQ(BitmapUtil::findBitmapDataBoundary(*circle), (Rect{2, 2, 27, 27}));
    EXPECT_EQ(circle->getPixel32(16, 16), WHITE);
    // The shift drops green and blue, which smoothing may alter, and compares alpha and red.
    EXPECT_EQ(circle->getPixel32(3, 14) >> 16, RED >> 16);
}

TEST(BitmapUtil, ANineSliceFillKeepsItsCornersWhenScaled) {
    const BitmapDataPtr frame = filled(6, 6, RED);
    frame->fillRect({2, 2, 2, 2}, WHITE);
    classic::Sprite holder;
    const auto panel = holder.emplaceChild<classic::Shape>();
    BitmapUtil::scale9GridWithBitmapData(*panel, frame, {2, 2, 2, 2});
    panel->setWidth(30);
    panel->setHeight(12);

    const BitmapDataPtr expected = filled(30, 12, RED);
    // Borders of 2 stay unscaled, which leaves 30 - 4 by 12 - 4 for the white middle.
    expected->fillRect({2, 2, 26, 8}, WHITE);
    EXPECT_EQ(pixelsOf(BitmapUtil::createBitmapDataFromDisplayObject(holder)), pixelsOf(expected));
}

TEST(BitmapUtil, TextFieldsAreSwitchedToBitmapsInPlace) {
    classic::Sprite panel;
    const auto field = panel.emplaceChild<classic::TextField>();
    panel.emplaceChild<classic::Shape>();
    field->setPosition(10, 20);
    field->setSize(8, 4);
    field->setBackground(true);

    BitmapUtil::dobjContainerSwitchAllChildTextfieldsWithBitmaps(panel, 2, 1);
    ASSERT_EQ(panel.numChildren(), 2);
    const BitmapDataPtr picture = BitmapUtil::extractBitmapData(panel);
    // The margins of 2 and 1 are added on both sides, 8 + 4 wide and 4 + 2 high, and the position
    // moves back by as much, so the content stays where it was.
    EXPECT_EQ(panel.getChildAt(0)->bounds(), (Rect{8, 19, 12, 6}));
    EXPECT_EQ(BitmapUtil::findBitmapDataBoundary(*picture), (Rect{2, 1, 7, 3}));

    BitmapUtil::dobjContainerDisposeAllBitmapDatas(panel);
    EXPECT_EQ(picture->width(), 0);
    EXPECT_EQ(BitmapUtil::extractBitmapData(panel), nullptr);
    EXPECT_THROW(BitmapUtil::extractBitmapData(*field), std::invalid_argument);
}

TEST(MultipleBitmap, AMissingSizeIsThePicturesOwn) {
    MultipleBitmap sprite;
    sprite.addMultiple({{filled(4, 2, RED), 10, 20}, {filled(2, 2, RED), 0, 0, 320, 480}});
    EXPECT_EQ(sprite.bmps.at(0)->bounds(), (Rect{10, 20, 4, 2}));
    EXPECT_EQ(sprite.getChildAt(1)->bounds(), (Rect{0, 0, 320, 480}));
}

}  // namespace
}  // namespace zel
