/*
 * Checks colour text parsing and a picker panel driven by pointer events. On the 320 by 320 field,
 * hue runs across, and height mixes towards white above the middle and black below. A stage
 * capture checks that the picked colours match the drawn ones.
 */
#include <gtest/gtest.h>

#include "platform/classic/Stage.h"
#include "support/TestRun.h"
#include "zel/displays/ColorPickPanel.h"

namespace zel {
namespace {

using platform::Point;

TEST(PaletteColorTest, ReadsHexadecimalBeforeDecimal) {
    // Hexadecimal digits are read up to the first other character, so 255 is 0x255 and 12z4 stops
    // at 0x12. Only when none leads, as with a space or a sign, does decimal apply; -1 keeps its
    // low 24 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"#85EBF1", "0x85EBF1"}, {"0x85EBF1", "0x85EBF1"}, {"85ebf1", "0x85EBF1"},
        {"255", "0x000255"},     {"12z4", "0x000012"},     {" +255px", "0x0000FF"},
        {"-1", "0xFFFFFF"},      {"#", "0x000000"},        {"zebra", "0x000000"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(PaletteColor::parse(text).toString(), expected) << text;
    }
}

struct ColorPickerTest : testing::Test {
    PaletteColor colorAt(Point at) {
        stage.input.pointerMove(at);
        return panel->colorPicker->color();
    }

    test::TestRun run;
    classic::Stage& stage = classic::Stage::i();
    std::shared_ptr<ColorPickPanel> panel = stage.emplaceChild<ColorPickPanel>();
};

TEST_F(ColorPickerTest, TheEdgesAndTheMiddleGiveExactColours) {
    // At (80, 80) the hue is a quarter round, (127.5, 255, 0), and half way to white gives
    // 0xBFFF7F. The far edge 320 still counts as inside; outside reads black.
    const std::pair<Point, int> cases[] = {{{100, 0}, 0xFFFFFF},   {{100, 320}, 0x000000},
                                           {{0, 160}, 0xFF0000},   {{160, 160}, 0x00FFFF},
                                           {{320, 160}, 0xFF0000}, {{80, 80}, 0xBFFF7F},
                                           {{321, 160}, 0x000000}, {{100, -1}, 0x000000}};
    for (const auto& [at, rgb] : cases) EXPECT_EQ(colorAt(at).rgb(), rgb) << at.x << ',' << at.y;
}

TEST_F(ColorPickerTest, TheColourPickedIsTheOneDrawn) {
    constexpr int TOLERANCE = 4;
    platform::BitmapData screen(320, 480, false);
    stage.capture(screen);
    for (int y = 5; y < 320; y += 31) {
        for (int x = 5; x < 320; x += 31) {
            PaletteColor drawn;
            drawn.setRgb(static_cast<int32_t>(screen.getPixel32(x, y) & 0xFFFFFF));
            // Half a pixel is added to aim at the centre of the pixel captured.
            const PaletteColor picked = colorAt({x + 0.5, y + 0.5});
            for (const auto part :
                 {&PaletteColor::red, &PaletteColor::green, &PaletteColor::blue}) {
                ASSERT_NEAR(picked.*part, drawn.*part, TOLERANCE) << x << ',' << y;
            }
        }
    }
}

TEST_F(ColorPickerTest, TheSwatchFollowsADragUntilItLeavesTheField) {
    stage.input.pointerMove({10, 160});
    stage.input.pointerDown({0, 160});
    // Pressing alone does not set the swatch; the first move does. Passing y 325 ends the drag, so
    // returning near the red edge keeps cyan.
    EXPECT_EQ(panel->color->backgroundColor(), 0xFFFFFFu);

    for (const Point at : {Point{160, 160}, Point{160, 325}, Point{10, 160}}) {
        stage.input.pointerMove(at);
        EXPECT_EQ(panel->color->backgroundColor(), 0x00FFFFu);
    }
}

}  // namespace
}  // namespace zel
