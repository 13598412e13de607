/*
 * Checks text layout, fallback fonts, kerning and line breaking, either from the numbers a
 * TextLayout reports or from the pixels it leaves on a transparent bitmap. Layout facts come from
 * lines(), charBox() and bounds(); picture facts come from drawing first and then measuring the
 * ink. The fixture registers the font folder before a test body runs, so layouts that need those
 * faces are built inside the tests. Character indices count UTF-16 units, not letters or bytes.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Text.h"
#include "platform/classic/Draw.h"
#include "platform/classic/Fonts.h"
#include "platform/classic/TextField.h"
#include "support/Paths.h"
#include "support/TestRun.h"

namespace classic {
namespace {

using platform::BitmapData;
using platform::Matrix;
using platform::Rect;

// Every character of it is 12 pixels wide.
const TextFormat MONO{.font = "Courier New", .size = 20};

// The canvas starts fully transparent, so a nonzero pixel afterwards was put there by the text.
// Ink beyond 200 by 100 is lost to the measurements, so keep samples small or shift them with the
// transform.
BitmapData rendered(const TextLayout& layout, const Matrix& transform = {}) {
    BitmapData picture(200, 100, true, 0);
    layout.draw(picture, transform);
    return picture;
}

// Faint edge pixels count as much as solid ones. The first inked pixel replaces the box instead of
// joining it, so the default Rect's origin cannot stretch the result; a picture without ink gives
// that default Rect back.
Rect inkOf(const BitmapData& picture) {
    Rect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rect pixel(x, y, 1, 1);
            if (picture.getPixel32(x, y) != 0) ink = ink.isEmpty() ? pixel : ink.united(pixel);
        }
    }
    return ink;
}

class ClassicText : public testing::Test {
protected:
    // The game's faces and the fallback, as the game carries them.
    ClassicText() { registerFontFolder(test::buildPath("app/fonts")); }

    test::TestRun run;
};

// The rows of the picture that hold ink, as runs [first, end).
std::vector<std::pair<int, int>> inkedRows(const BitmapData& picture) {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < picture.height(); ++y) {
        const bool inked = std::ranges::any_of(std::views::iota(0, picture.width()),
                                               [&](int x) { return picture.getPixel32(x, y); });
        // A row extends the last run only if that run ended exactly here: ink in rows 3, 4 and 7
        // gives [3, 5) and [7, 8).
        if (inked && !runs.empty() && runs.back().second == y) {
            ++runs.back().second;
        } else if (inked) {
            runs.emplace_back(y, y + 1);
        }
    }
    return runs;
}

TEST_F(ClassicText, LinesWrapAndAlignInTheirBox) {
    TextFormat format = MONO;
    for (const auto& [align, x] : {std::pair(TextAlign::left, 0), std::pair(TextAlign::center, 32),
                                   std::pair(TextAlign::right, 64)}) {
        format.align = align;
        // Six letters make 72 pixels and the whole text 120, so a box of 100 breaks it at the
        // space. WWW takes 36 of the second line, which leaves 64 to its left when aligned right
        // and 32 when centred. Index 7 is the first W, as the space keeps index 6.
        const TextLayout layout("iiiiii WWW", format, 100, true);
        ASSERT_EQ(layout.lines().size(), 2u);
        EXPECT_NEAR(layout.lines()[0].width, 72, 0.1);
        EXPECT_NEAR(layout.charBox(7)->x, x, 0.1);
        EXPECT_EQ(layout.charBox(7)->y, layout.lines()[0].height);
    }
    EXPECT_EQ(TextLayout("iiiiii WWW", MONO, 100, false).lines().size(), 1u);

    format.letterSpacing = 4;
    // Spacing goes between letters and not after the last one: 3 * 12 + 2 * 4 = 44.
    EXPECT_NEAR(TextLayout("abc", format).bounds().width, 44, 0.1);
}

TEST_F(ClassicText, KerningBelongsToTheSecondCharacterOfAPair) {
    TextFormat format{.size = 100};
    const double a = TextLayout("A", format).charBox(0)->width;
    const double v = TextLayout("V", format).charBox(0)->width;
    // The first box of the pair keeps its full width and the second gives up the kerning, so a
    // change that moves the loss to the A fails here. Size 100 makes the difference large enough
    // to measure.
    EXPECT_EQ(TextLayout("AV", format).charBox(0)->width, a);
    EXPECT_LT(TextLayout("AV", format).charBox(1)->width, v - 5);
    format.kerning = false;
    EXPECT_EQ(TextLayout("AV", format).charBox(1)->width, v);

    // The emoji is a surrogate pair at units 0 and 1, which share one box. Unit 2 is the line
    // break, which has no box, and b is unit 3 at the start of the next line. Units -1 and 4 lie
    // outside the text.
    const TextLayout layout("😀\nb", format);
    EXPECT_EQ(layout.charBox(0), layout.charBox(1));
    EXPECT_EQ(layout.charBox(3)->x, 0);
    for (const int index : {-1, 2, 4}) EXPECT_FALSE(layout.charBox(index));
}

TEST_F(ClassicText, KoreanAndJapaneseComeFromFallbackFonts) {
    // A missing glyph is drawn as a box that holds its code, which fills far more than one row.
    for (const char* stroke : {"ㅡ", "ー"}) {
        // Both characters are a single horizontal stroke, so the real glyph is wide and flat.
        const Rect ink = inkOf(rendered(TextLayout(stroke, MONO)));
        EXPECT_GT(ink.width, 10) << stroke;
        EXPECT_LT(ink.height, 5) << stroke;
    }
}

TEST_F(ClassicText, KoreanAndJapaneseArePixelLettersOnTheFontsBaseline) {
    const TextFormat format{.font = "Liberation Sans", .size = 14, .bold = true};
    const TextLayout latin("Ag", format);
    for (const char* text : {"가나다", "アップデート", "新しい"}) {
        const TextLayout layout(text, format);
        EXPECT_GE(layout.lines()[0].ascent, latin.lines()[0].ascent) << text;
        // Each letter is 16 whole pixels wide, its pixels fully inked or not at all.
        EXPECT_EQ(layout.bounds().width, 16.0 * platform::toUtf16(text).size()) << text;
        // The shift by 10 leaves room above the line, so ink that rises over it is seen rather
        // than cut off by the bitmap's edge.
        const BitmapData picture = rendered(layout, Matrix::translation(0, 10));
        EXPECT_TRUE(std::ranges::all_of(picture.pixels(), [](uint32_t pixel) {
            return pixel >> 24 == 0 || pixel >> 24 == 0xFF;
        })) << text;
        // A field clips to its lines, and the line holds the letters.
        EXPECT_GE(inkOf(picture).y, 10) << text;
        EXPECT_LE(inkOf(picture).bottom(), 10 + layout.bounds().height) << text;
    }
}

// Kana and Hangul, that is: an ideograph may stand a pixel higher.
TEST_F(ClassicText, FallbackLettersStandAtOneHeightInTheGamesFacesNoHigherThanTheirCapitals) {
    // The faces are tried at one and at two screen pixels to a font pixel: sizes 14 and 12, then
    // 28 and 24.
    for (const double pixel : {1, 2}) {
        std::optional<Rect> hangulBeforeOnBaseline;
        for (const auto& [face, em] : {std::pair("Flitwen Bold", 14), {"Flitwen Pixel", 12}}) {
            const TextFormat format{.font = face, .size = em * pixel};
            const TextLayout layout("Ä김やま", format);
            const double baseline = layout.lines()[0].ascent;
            BitmapData picture(200, 100, true, 0);
            // Puts the baseline at row 50 whatever the face's ascent, so that ink rows of the two
            // faces can be compared directly.
            layout.draw(picture, Matrix::translation(0, 50 - baseline));
            // One drawing is split at the left edge of character 1: this copy keeps only the
            // capital with its dots, and picture keeps the three fallback letters.
            BitmapData capital = picture;
            capital.fillRect({layout.charBox(1)->x, 0, 200, 100}, 0);
            picture.fillRect({0, 0, layout.charBox(1)->x, 100}, 0);

            const Rect hangul = inkOf(picture);
            if (std::string_view(face) == "Flitwen Bold") {
                EXPECT_GE(hangul.y, inkOf(capital).y) << pixel;
                // The bold face has to come first in the list, as the other branch reads what is
                // stored here.
                hangulBeforeOnBaseline = hangul;
            } else {
                EXPECT_EQ(hangul.y, hangulBeforeOnBaseline->y) << pixel;
                EXPECT_EQ(hangul.bottom(), hangulBeforeOnBaseline->bottom()) << pixel;
            }
        }
    }
}

TEST_F(ClassicText, StackedLinesOfFallbackLettersStandAPixelApartOnTheirGrid) {
    for (const double pixel : {1, 2}) {
        const TextFormat small{.font = "Flitwen Pixel", .size = 12 * pixel};
        // The second line opens with Latin letters, after which the fallback's stand as they did.
        for (const char* text : {"가나다\n라마바", "刚刚在 Flitwen 里\n12345 分的成绩"}) {
            const TextLayout layout(text, small, 300, true);
            BitmapData picture(300, 100, true, 0);
            layout.draw(picture, {});
            const auto lines = inkedRows(picture);
            // Two runs mean that at least one blank row parts the lines and that no blank row
            // splits a line's own ink.
            ASSERT_EQ(lines.size(), 2u) << text;
            EXPECT_GE(lines[1].first - lines[0].second, pixel) << text;
            // The ink tops lie as far apart as the lines do, so the letters sit at the same height
            // within both lines.
            EXPECT_EQ(lines[1].first - lines[0].first, layout.lines()[1].y) << text;
            // At two pixels to a font pixel the second line must start on an even row, or its
            // letters would leave the grid.
            EXPECT_EQ(std::fmod(layout.lines()[1].y, pixel), 0) << text;
        }
        // Lines without them keep the face's own height.
        const TextLayout latin("Ab\nCd", small, 300, true);
        EXPECT_EQ(latin.lines()[1].y, 13 * pixel);
    }
}

TEST_F(ClassicText, JapaneseAndKoreanBreakBetweenPhrasesAndWords) {
    const TextFormat format{.size = 14};
    // Gives the units at which lines after the first begin, recognised by a box at x 0. That works
    // only for text aligned left; unit 0 is left out because it opens the first line.
    const auto linesOf = [&](const char* text, double width) {
        const TextLayout layout(text, format, width, true);
        std::vector<int> starts;
        const std::u16string units = platform::toUtf16(text);
        for (int unit = 0; unit < static_cast<int>(units.size()); ++unit) {
            const auto box = layout.charBox(unit);
            if (box && box->x == 0 && unit > 0) starts.push_back(unit);
        }
        return starts;
    };
    // Never between the small tsu and what follows it, nor before the full stop.
    EXPECT_EQ(linesOf("新しいバージョンにアップデートしますか。", 180), std::vector{9});
    // Unit 7 is 対, so the particle に stays with the word before it.
    EXPECT_EQ(linesOf("アプリ内課金に対応していません", 224), std::vector{7});
    // Korean breaks at its spaces: unit 9 here and unit 6 below are the first letters after one.
    EXPECT_EQ(linesOf("새로운 버전으로 업데이트 하시겠습니까?", 180), std::vector{9});
    EXPECT_EQ(linesOf("인앱결제가 비활성화되어있습니다", 224), std::vector{6});
}

TEST_F(ClassicText, IsDrawnInItsColourAtAnyScale) {
    const TextLayout layout("H", {.size = 20, .color = 0x00FF00});
    const BitmapData large = rendered(layout, Matrix::scaling(4, 4));
    // One pixel of rounding in the small picture becomes four in the large one, hence the
    // tolerance.
    EXPECT_NEAR(inkOf(large).height, 4 * inkOf(rendered(layout)).height, 4);
    EXPECT_GT(std::ranges::count(large.pixels(), 0xFF00FF00), 500);
}

TEST_F(ClassicText, OddInputIsHarmless) {
    // The explicit length keeps the zero byte inside the string. The invalid byte still takes up
    // one unit, so b is found at index 3.
    EXPECT_TRUE(TextLayout(std::string("a\xFF\0b", 4), MONO).charBox(3));
    EXPECT_GT(TextLayout("", MONO).bounds().height, 20);
    for (const double size : {0.0, -1.0, 1e12, platform::NOT_A_NUMBER}) {
        // The negative box width is tried together with each bad size and an empty font name; the
        // layout still has to report a positive height.
        EXPECT_GT(TextLayout("a", {.font = "", .size = size}, -5, true).bounds().height, 0);
    }
}

TEST_F(ClassicText, AFieldCutsItsTextOffUnlessItSizesItself) {
    TextField field;
    field.setTextFormat(MONO);
    field.setText("WWWWWWWWWW");
    field.setSize(50, 40);
    field.setBorder(true);
    field.setBorderColor(0xFF0000);
    field.setBackground(true);
    BitmapData picture(200, 100, true, 0);
    draw(picture, field);
    // The text would run to 120 pixels, so ink that ends at exactly 50 by 40 shows the clipping.
    // The border lies inside that size, with its last pixel at (49, 39).
    EXPECT_EQ(inkOf(picture), (Rect{0, 0, 50, 40}));
    EXPECT_EQ(picture.getPixel32(49, 39), 0xFFFF0000);
    EXPECT_EQ(picture.getPixel32(25, 35), 0xFFFFFFFF);
    // Setting a size changes the box and does not stretch the content.
    EXPECT_EQ(field.scaleX(), 1);

    field.setAutoSize(true);
    EXPECT_NEAR(field.width(), 120, 0.1);
    EXPECT_EQ(field.height(), field.getLineMetrics(0).height);
}

}  // namespace
}  // namespace classic
