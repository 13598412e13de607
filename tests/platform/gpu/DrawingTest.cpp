/*
 * Draws small scenes on a test host and compares the picture, written as one letter per pixel, or
 * counts the draw calls a frame took. The parameterised tests repeat each scene with two SDL
 * drivers, so both paths must give the same letters. The batching tests look at when images share
 * a call, when a frame is drawn anew and what memory drawing keeps. In the rows, K is a black
 * pixel with nothing on it.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <malloc.h>

#include "Pictures.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Xml.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextureAtlas.h"
#include "support/AllocationCounter.h"
#include "support/TestHost.h"

namespace gpu {
namespace {

using platform::Rect;
using test::Rows;
using test::rowsOf;
using test::TestHost;
using testing::Each;
using testing::ElementsAre;

// Smoothing is off so that pixels keep the exact texel colours that the letters stand for; tests
// about smoothing turn it on again. The image is returned for further changes.
ImagePtr addImage(Sprite& parent, const TexturePtr& texture, double x = 0, double y = 0) {
    ImagePtr image = parent.emplaceChild<Image>(texture);
    image->setSmoothing(Smoothing::none);
    image->setPosition(x, y);
    return image;
}

// Four colours, in an atlas that is white all around them.
TexturePtr flag() {
    const auto regions = TextureAtlas::parseXml(platform::Xml::parse(
        R"(<TextureAtlas><SubTexture name="flag" x="1" y="1" width="2" height="2"/></TextureAtlas>)"));
    return TextureAtlas(test::textureOf({"WWWW", "WRGW", "WBYW", "WWWW"}), regions)
        .getTexture("flag");
}

// Compares the three colour channels one by one and allows each to be off by 2, as blending rounds
// differently between drivers. The top eight bits are ignored.
MATCHER_P(IsAbout, rgb, "") {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(int(arg >> shift & 0xFF) - (rgb >> shift & 0xFF)) <= 2;
    });
}

// Every test runs on the GPU and on the fallback for machines without one.
class DrawingTest : public testing::TestWithParam<const char*> {
protected:
    // SDL reads the variable when it creates a renderer, so it is set here, before the test body
    // makes its TestHost.
    DrawingTest() { setenv("SDL_RENDER_DRIVER", GetParam(), 1); }
    ~DrawingTest() override { unsetenv("SDL_RENDER_DRIVER"); }
};

INSTANTIATE_TEST_SUITE_P(, DrawingTest, testing::Values("opengl", "software"),
                         [](const auto& each) { return std::string(each.param); });

TEST_P(DrawingTest, TurnsMirrorsClipsAndHides) {
    TestHost device({15, 2});
    // Makes sure that the driver asked for is the one in use, as the two differ in premultiplied
    // alpha.
    ASSERT_EQ(Renderer::current()->premultiplied(), GetParam() != std::string("software"));
    Stage& stage = device.stage();
    const TexturePtr texture = flag();
    addImage(stage, texture);
    // A mirrored image extends to the left of its position and covers columns 3 and 4. The quarter
    // turn at 8 likewise covers columns 6 and 7.
    addImage(stage, texture, 5)->setScaleX(-1);
    addImage(stage, texture, 8)->setRotation(platform::PI / 2);
    const SpritePtr window = stage.emplaceChild<Sprite>();
    window->setX(9);
    // The clip is in the window's own coordinates: x 1 of a window at 9 is column 10, and one row
    // of height leaves only the flag's G.
    window->clipRect = Rect{1, 0, 5, 1};
    addImage(*window, texture);
    addImage(stage, texture, 12, 2)->setScaleY(-1);
    addImage(stage, texture, 13)->setVisible(false);
    // A negative alpha must draw nothing. This image and the hidden one would otherwise cover
    // columns 13 and 14.
    addImage(stage, texture, 13)->setAlpha(-0.5);

    EXPECT_THAT(rowsOf(device.shot()), ElementsAre("RGKGRKBRKKGKBYK",  //
                                                   "BYKYBKYGKKKKRGK"));
}

TEST_P(DrawingTest, FadesTintsAndBlends) {
    TestHost device({6, 1});
    Stage& stage = device.stage();
    stage.color = 0x0000FF;
    const TexturePtr red = test::textureOf({"R"});
    const SpritePtr faded = stage.emplaceChild<Sprite>();
    faded->setAlpha(0.5);
    // An alpha above one counts as one, so the pixel ends up half red and half blue, not three
    // quarters red.
    addImage(*faded, red)->setAlpha(1.5);
    // The texel's own half alpha times the sprite's half leaves a quarter of red, 0x40, over three
    // quarters of blue, 0xBF.
    addImage(
        *faded,
        Texture::fromBitmapData(std::make_shared<platform::BitmapData>(1, 1, true, 0x80FF0000)), 1);
    faded->emplaceChild<Quad>(1, 1, 0x00FF00)->setX(2);
    addImage(stage, test::textureOf({"W"}), 3)->setColor(0x204060);
    addImage(stage, red, 4)->setBlendMode(platform::BlendMode::add);
    addImage(stage, test::textureOf({"."}), 5);

    EXPECT_THAT(device.shot().pixels(),
                ElementsAre(IsAbout(0x800080), IsAbout(0x4000BF), IsAbout(0x008080),
                            IsAbout(0x204060), IsAbout(0xFF00FF), IsAbout(0x0000FF)));
}

TEST_P(DrawingTest, PixelArtHasNoSeamsAndTakesNothingFromItsNeighbours) {
    TestHost device({24, 24});
    const SpritePtr tiles = device.stage().emplaceChild<Sprite>();
    const TexturePtr texture = flag();
    // The 14 by 14 tiles span 28 units and so cover the 24 pixels at each scale and offset below.
    // A black pixel is therefore a seam, and a white one was taken from the ring around the flag.
    for (int i = 0; i < 14 * 14; ++i) addImage(*tiles, texture, i % 14 * 2, i / 14 * 2);

    for (const double scale : {1.0, 1.125, 1.5, 800.0 / 768, 3.0}) {
        for (const double offset : {0.0, 0.25, 0.5, 0.7}) {
            tiles->setScale(scale);
            tiles->setPosition(-offset, -1 - offset);
            // A row may hold only the flag's upper colours or only its lower ones; a mixture means
            // that neighbouring tiles were rounded to different rows.
            EXPECT_THAT(rowsOf(device.shot()), Each(testing::MatchesRegex("[RG]+|[BY]+")))
                << "scale " << scale << ", offset " << offset;
        }
    }
}

TEST_P(DrawingTest, SmoothingBelongsToTheImageNotTheTexture) {
    TestHost device({8, 6});
    const TexturePtr texture = test::textureOf({"RG", "RG"});
    // Three images share one texture, with the smoothed one in the middle. The last must be crisp
    // again, which fails if its smoothing setting sticks to the texture.
    for (const int row : {0, 2, 4}) {
        const ImagePtr image = addImage(device.stage(), texture, 0, row);
        image->setWidth(8);
        // Not a whole number of pixels to a texel, where smoothing has something to blend.
        if (row == 2) {
            image->setSmoothing(Smoothing::bilinear);
            // Seven pixels for two texels is 3.5 each, so the middle is blended into colours
            // without a letter, shown as question marks.
            image->setWidth(7);
        }
    }
    const Rows rows = rowsOf(device.shot());
    EXPECT_EQ(rows[0], "RRRRGGGG");
    EXPECT_THAT(rows[2], testing::HasSubstr("??"));
    EXPECT_EQ(rows[4], "RRRRGGGG");
}

// Each texel a whole square of pixels, so that a smoothed picture is as crisp as any, also where
// its layout made it a hair larger than that and placed it between pixels.
TEST_P(DrawingTest, AWholeNumberOfPixelsToATexelIsDrawnTexelForTexel) {
    TestHost device({6, 4});
    const TexturePtr texture = test::textureOf({"RG", "RG"});
    const ImagePtr whole = addImage(device.stage(), texture, 0, 0);
    whole->setWidth(6);
    const ImagePtr nearly = addImage(device.stage(), texture, 0.49, 2);
    nearly->setWidth(4.02);
    for (const ImagePtr& image : {whole, nearly}) image->setSmoothing(Smoothing::bilinear);
    const Rows rows = rowsOf(device.shot());
    EXPECT_EQ(rows[0], "RRRGGG");
    EXPECT_EQ(rows[2].substr(0, 4), "RRGG");
    // The right edge lies at 0.49 + 4.02 = 4.51, just past the middle of column 4, so without
    // snapping the G would spill into it.
    EXPECT_NE(rows[2][4], 'G');
}

TEST_P(DrawingTest, TheClassicListLiesAboveALetterboxedStageAndFollowsItsChanges) {
    TestHost device({4, 8}, Rect{0, 1, 4, 6});
    classic::Stage::i().color = 0xFFFFFF;
    device.stage().color = 0x0000FF;
    // The quad reaches beyond the stage at both ends, yet red may appear only in rows 1 to 6, as
    // the bars above and below belong to the classic stage's colour.
    device.stage().emplaceChild<Quad>(1, 20, 0xFF0000)->setY(-5);
    // The classic list is placed in window coordinates: at (0, 0) the cover lies partly on the
    // upper bar, not at the top of the stage.
    const auto cover = classic::Stage::i().emplaceChild<classic::Sprite>();
    cover->graphics.beginFill(0x00FF00).drawRect(0, 0, 2, 2);
    EXPECT_THAT(rowsOf(device.shot()),
                ElementsAre("GGWW", "GGBB", "RBBB", "RBBB", "RBBB", "RBBB", "RBBB", "WWWW"));

    cover->setPosition(2, 5);
    // Drawing between the two moves puts the cover on screen at its old place first, so the next
    // picture shows whether that place is cleared.
    device.host.draw();
    cover->setY(6);
    const Rows moved{"WWWW", "RBBB", "RBBB", "RBBB", "RBBB", "RBBB", "RBGG", "WWGG"};
    EXPECT_EQ(rowsOf(device.shot()), moved);
    platform::BitmapData screenshot(4, 8, false);
    classic::Stage::i().capture(screenshot);
    EXPECT_EQ(rowsOf(screenshot), moved);

    const int withCover = device.drawCalls();
    cover->setVisible(false);
    // A hidden cover must cost no draw call of its own.
    EXPECT_EQ(device.drawCalls(), withCover - 1);
}

TEST_P(DrawingTest, TheStageDrawsItselfScaledIntoABitmap) {
    TestHost device({10, 10}, Rect{1, 1, 8, 4});
    device.stage().color = 0xFFFFFF;
    addImage(device.stage(), flag())->setScale(2);
    platform::BitmapData picture(4, 4);
    // The horizontal scale of 0.5 undoes half of the image's doubling, so the flag is 2 wide and 4
    // high. The stage's corner lands on the bitmap's corner, without its offset of (1, 1) in the
    // window.
    device.stage().drawToBitmapData(picture, 0.5, 1);
    EXPECT_THAT(rowsOf(picture), ElementsAre("RGWW", "RGWW", "BYWW", "BYWW"));
}

TEST_P(DrawingTest, TexturesComeBackAfterALostContext) {
    TestHost device({2, 2});
    addImage(device.stage(), flag());
    // The first frame uses the texture with the old renderer, so the next one has to bring it back
    // after the renewal.
    device.host.draw();
    device.host.window().renewRenderer();
    EXPECT_THAT(rowsOf(device.shot()), ElementsAre("RG", "BY"));
}

TEST(BatchingTest, GatheredTexturesLookAsBeforeAndShareACall) {
    TestHost device({5, 2});
    // The empty pointer in the middle shows that gathering skips missing textures.
    const std::array textures{flag(), TexturePtr(), test::textureOf({"WBW"})};
    addImage(device.stage(), textures[0]);
    addImage(device.stage(), textures[2], 2);
    EXPECT_EQ(device.drawCalls(), 2);

    // The images are not touched: they hold the same texture objects, which now share a page, and
    // so they fall into one call.
    Texture::gather(textures);
    EXPECT_EQ(device.drawCalls(), 1);
    EXPECT_THAT(rowsOf(device.shot()), ElementsAre("RGWBW", "BYKKK"));
}

TEST(BatchingTest, ARunOfOnePageIsOneCallAndWhatIsOutOfSightDoesNotBreakIt) {
    TestHost device({32, 32});
    Stage& stage = device.stage();
    const TexturePtr page = test::textureOf({"RG"});
    const TexturePtr other = flag();
    for (int i = 0; i < 50; ++i) {
        const SpritePtr group = stage.emplaceChild<Sprite>();
        group->setAlpha(0.5);
        // The two regions alternate but lie on one page, and neither rotation nor alpha splits the
        // run. The other texture is beyond the 32 pixel edge or fully transparent, so it must not
        // end the batch.
        addImage(*group, Texture::fromTexture(*page, {i % 2 * 1.0, 0, 1, 1}), 9)->setRotation(i);
        addImage(*group, other, 40);
        addImage(*group, other)->setAlpha(0);
    }
    EXPECT_EQ(device.drawCalls(), 1);

    addImage(stage, other);
    addImage(stage, page);
    // The run of fifty, then the other texture, then the page again.
    EXPECT_EQ(device.drawCalls(), 3);

    // The last call already holds one quad of this page, so MAX_QUADS more overflow it by one and
    // need a fourth call.
    for (int i = 0; i < Batch::MAX_QUADS; ++i) addImage(stage, page, 20, 20);
    EXPECT_EQ(device.drawCalls(), 4);
    EXPECT_EQ(rowsOf(device.shot())[20].substr(20, 2), "RG");
}

TEST(BatchingTest, AChangeInsideAFlattenedContainerShowsAtOnce) {
    TestHost device({2, 1});
    const SpritePtr layer = device.stage().emplaceChild<Sprite>();
    const ImagePtr image = addImage(*layer, test::textureOf({"R"}));
    layer->flatten();
    device.host.draw();

    image->setTexture(test::textureOf({"GG"}));
    // A new texture leaves the image at its old size of one pixel until readjustSize() takes over
    // the wider one.
    EXPECT_THAT(rowsOf(device.shot()), ElementsAre("GK"));
    image->readjustSize();
    EXPECT_THAT(rowsOf(device.shot()), ElementsAre("GG"));
}

TEST(BatchingTest, ASuspendedEngineKeepsItsPictureUntilTheWindowLosesIt) {
    TestHost device({4, 4});
    EXPECT_EQ(device.drawCalls(), 0);
    // From here a change to the stage alone brings no drawing; only invalidating the window's
    // picture does.
    device.engine.stop(true);
    addImage(device.stage(), flag());
    EXPECT_EQ(device.drawCalls(), 0);
    device.host.compositor().invalidate();
    EXPECT_EQ(device.drawCalls(), 1);
}

// The heap's bytes in use are exact, unlike the process's size, and the driver's are among them.
ptrdiff_t heapInUse() {
    return ptrdiff_t(mallinfo2().uordblks);
}

TEST(BatchingTest, AWindowThatIsNeverShownKeepsNothingOfTheFramesDrawn) {
    // Keeping even 10 kilobytes a frame would add up to about 3 megabytes over these frames, far
    // beyond the limit.
    constexpr int FRAMES = 300;
    // Some reuse of freed memory aside, a frame held on to takes tens of kilobytes.
    constexpr ptrdiff_t MOST_BYTES_KEPT = 512 * 1024;
    if (test::AllocationCounter::COUNTS_MALLOC) GTEST_SKIP() << "the sanitizer keeps its own heap";
    TestHost device({64, 96});
    const TexturePtr texture = flag();
    const ImagePtr moving = addImage(device.stage(), texture);
    for (int i = 1; i < 200; ++i) addImage(device.stage(), texture, i % 32 * 2, i / 32 * 2);
    // Lets buffers and caches reach their usual size before the first reading, so that only growth
    // per frame is measured.
    for (int frame = 0; frame < 10; ++frame) device.host.draw();

    const ptrdiff_t before = heapInUse();
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The image moves by a pixel each frame, so the picture changes each time and has to be
        // drawn again.
        moving->setX(frame % 2);
        device.host.draw();
    }
    EXPECT_LT(heapInUse() - before, MOST_BYTES_KEPT);
}

TEST(TextureTest, ARegionOutsideItsPageIsRefused) {
    const TexturePtr texture = flag();
    // The rectangle is relative to the flag, which lies at (1, 1) of its page, so x 1 becomes 2.
    // The refused width of 2 would still fit the four pixel page, but not the flag itself.
    EXPECT_EQ(Texture::fromTexture(*texture, {1, 0, 1, 2})->region(), (Rect{2, 1, 1, 2}));
    EXPECT_THROW(Texture::fromTexture(*texture, {1, 0, 2, 2}), std::out_of_range);
    // Comparisons with NaN are false, so a check that only looks for values that are too small or
    // too large would let it pass.
    EXPECT_THROW(Texture::fromTexture(*texture, {0, platform::NOT_A_NUMBER, 1, 1}),
                 std::out_of_range);
}

}  // namespace
}  // namespace gpu
