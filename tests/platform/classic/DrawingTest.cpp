/*
 * Draws small display trees into a 40 by 40 picture and checks single pixels, bounds and hit
 * tests. The overlay, which redraws just the changed area, is compared after each change with a
 * full drawing of the same stage.
 */
#include <gtest/gtest.h>

#include "platform/classic/Bitmap.h"
#include "platform/classic/Overlay.h"
#include "platform/classic/Shape.h"
#include "platform/classic/Stage.h"
#include "support/TestRun.h"

namespace classic {
namespace {

using platform::BitmapData;
using platform::Rect;

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

platform::BitmapDataPtr redBesideBlue() {
    auto picture = std::make_shared<BitmapData>(2, 1, true, RED);
    picture->setPixel32(1, 0, BLUE);
    return picture;
}

// The box is drawn at the shape's own origin and then moved, so tests can shift it later by its
// position alone.
std::shared_ptr<Shape> addBox(Sprite& parent, const Rect& box, uint32_t rgb) {
    auto shape = parent.emplaceChild<Shape>();
    shape->graphics.beginFill(rgb).drawRect(0, 0, box.width, box.height);
    shape->setPosition(box.x, box.y);
    return shape;
}

class ClassicDrawing : public testing::Test {
protected:
    // Starts from a transparent picture each time, so a pixel of 0 means that nothing was drawn
    // there.
    BitmapData drawn() const {
        BitmapData picture(40, 40, true, 0);
        draw(picture, stage);
        return picture;
    }

    // Must come before `stage`: members are initialised in this order, and the run has to exist
    // when the stage is fetched.
    test::TestRun run;
    Stage& stage = Stage::i();
};

TEST_F(ClassicDrawing, AMagnifiedPictureStaysHardUnlessItIsSmoothed) {
    const auto bitmap = stage.emplaceChild<Bitmap>(redBesideBlue());
    bitmap->setScale(10);
    bitmap->setPosition(30.3, 0.3);
    bitmap->setRotationDegrees(90);
    EXPECT_EQ(bitmap->rotationDegrees(), 90);
    // Scaled to 20 by 10 and turned a quarter about (30.3, 0.3), the picture covers x 20.3 to 30.3
    // and y 0.3 to 20.3. Red gives way to blue at y 10.3, between the two pixels.
    EXPECT_EQ(drawn().getPixel32(25, 9), RED);
    EXPECT_EQ(drawn().getPixel32(25, 11), BLUE);

    bitmap->setRotation(0);
    bitmap->setPosition(0, 0);
    bitmap->setSmoothing(true);
    const BitmapData smooth = drawn();
    EXPECT_EQ(smooth.getPixel32(0, 0), RED) << "the edges must not fade";
    // The centre of pixel 10 lies at 10.5 / 10 = 1.05 in the source, which is 0.55 of the way from
    // the centre of the red pixel to that of the blue one: 0.55 * 255 is about 140.
    EXPECT_NEAR(smooth.getPixel32(10, 5) & 0xFF, 140, 4);
    EXPECT_EQ(smooth.getPixel32(20, 5), 0u);
}

TEST_F(ClassicDrawing, AContainerFadesAsOnePictureAndHiddenOrFlatObjectsDrawNothing) {
    // These three would paint opaque black over the whole picture if the zero scale, the NaN
    // position or the hidden flag were ignored.
    addBox(stage, {0, 0, 40, 40}, 0)->setScaleX(0);
    addBox(stage, {0, 0, 40, 40}, 0)->setX(platform::NOT_A_NUMBER);
    addBox(stage, {0, 0, 40, 40}, 0)->setVisible(false);
    const auto group = stage.emplaceChild<Sprite>();
    addBox(*group, {0, 0, 10, 10}, RED);
    addBox(*group, {0, 0, 10, 10}, BLUE);
    group->setAlpha(0.5);

    // Blue covers red before the group's alpha is applied. Fading each box by itself would let
    // some red through.
    EXPECT_EQ(drawn().getPixel32(5, 5), 0x800000FF);
    EXPECT_EQ(drawn().getPixel32(20, 20), 0u);
}

TEST_F(ClassicDrawing, GradientsLinesAndCirclesAreDrawnAndHitByTheirShape) {
    const auto shape = stage.emplaceChild<Shape>();
    shape->graphics.beginGradientFill({{0, 0}, {40, 0}, {{0, 0xFF0000}, {1, 0x0000FF}}})
        .drawCircle(20, 20, 18)
        .endFill()
        .lineStyle(2, 0x00FF00)
        .moveTo(1, 39)
        .lineTo(39, 39);

    const BitmapData picture = drawn();
    // The pixel's centre is 10.5 / 40 = 0.2625 along the gradient, and 0.2625 * 255 is about 67.
    EXPECT_NEAR(picture.getPixel32(10, 20) & 0xFF, 67, 2);
    EXPECT_EQ(picture.getPixel32(4, 4), 0u);
    EXPECT_EQ(picture.getPixel32(5, 38), 0xFF00FF00);
    // The circle spans 2 to 38 both ways. The line is 2 thick, so it reaches from 0 to 40 across
    // and from 38 to 40 down.
    EXPECT_EQ(shape->bounds(), (Rect{0, 2, 40, 38}));
    // The corner (4, 4) is inside the bounds but about 22.6 from the centre, outside the radius of
    // 18. So it counts as hit only when the exact shape is not asked for.
    EXPECT_TRUE(shape->hitTestPoint(4, 4, false));
    EXPECT_FALSE(shape->hitTestPoint(4, 4, true));
    EXPECT_TRUE(shape->hitTestPoint(10, 20, true));
    EXPECT_TRUE(shape->hitTestPoint(5, 38.5, true));
}

TEST_F(ClassicDrawing, TheOverlayRedrawsOnlyWhatChangedAndAlwaysMatchesAFullDrawing) {
    Overlay overlay;
    EXPECT_TRUE(overlay.update(stage, 40, 40).isEmpty());
    EXPECT_EQ(overlay.picture(), nullptr);

    const auto screen = stage.emplaceChild<Sprite>();
    addBox(*screen, {0, 0, 40, 30}, 0x00FF00);
    const auto bar = screen->emplaceChild<Bitmap>(redBesideBlue());
    const auto box = addBox(*screen, {8, 8, 6, 6}, 0xFFFFFF);
    const auto update = [&] {
        const Rect area = overlay.update(stage, 40, 40);
        EXPECT_TRUE(std::ranges::equal(overlay.picture()->pixels(), drawn().pixels()));
        return area;
    };
    EXPECT_EQ(update(), (Rect{0, 0, 40, 40}));
    EXPECT_TRUE(update().isEmpty());

    bar->setPosition(10, 10);
    update();
    bar->setWidth(8);
    // The old and the new bar together cover (10, 10, 8, 1), and a margin of one pixel on each
    // side makes it (9, 9, 10, 3).
    EXPECT_EQ(update(), (Rect{9, 9, 10, 3}));
    // Adding a child again moves it to the top. The bar now covers the box, which must be redrawn
    // although nothing moved.
    screen->addChild(bar);
    update();
    // Changes the pixels inside the shared picture, without any call on the display object.
    bar->bitmapData()->setPixel32(0, 0, 0xFF123456);
    update();
    box->setY(33.5);
    update();
    box->removeFromParent();
    update();
    screen->setAlpha(0.5);
    update();

    EXPECT_TRUE(stage.hasVisibleContent());
    screen->setVisible(false);
    overlay.update(stage, 40, 40);
    // With nothing left to show, the overlay gives up its picture instead of keeping an empty one.
    EXPECT_EQ(overlay.picture(), nullptr);
    EXPECT_FALSE(stage.hasVisibleContent());
}

TEST_F(ClassicDrawing, ACaptureHasTheColourThenTheSceneThenTheList) {
    stage.color = 0x112233;
    stage.drawScene = [](BitmapData& target) { target.fillRect({1, 0, 2, 1}, RED); };
    addBox(stage, {2, 0, 1, 1}, BLUE);
    BitmapData shot(3, 1, false);
    stage.capture(shot);
    // Each layer leaves one pixel of the layer below in view, so the row shows the order in which
    // they were drawn.
    EXPECT_TRUE(std::ranges::equal(shot.pixels(), std::vector{0xFF112233, RED, BLUE}));
}

}  // namespace
}  // namespace classic
