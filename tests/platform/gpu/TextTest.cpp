/*
 * Checks text by drawing frames on a small test device and reading the pixels back. The bitmap
 * font tests compare whole pictures as rows of letters, while the device font tests measure the
 * box of the ink, mostly with tolerances, as the shapes come from the font. A test that names the
 * tiny font first adds it to the shared registry. The last test draws images, texts and an overlay
 * together and counts allocations.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "Pictures.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "support/AllocationCounter.h"
#include "support/TestHost.h"

namespace gpu {
namespace {

using platform::BitmapData;
using platform::Rect;
using test::Rows;
using test::rowsOf;
using test::TestHost;

// Left and top alignment put the text at the corner of its box, so a test can work out positions
// from there. The red has no alpha here, but solid text reads back as 0xFFFF0000.
TextFieldPtr addText(Sprite& parent, Rect box, std::string_view text, std::string_view font,
                     double size) {
    auto field = parent.emplaceChild<TextField>(box.width, box.height, text, font, size, 0xFF0000);
    field->setPosition(box.x, box.y);
    field->setHAlign(HAlign::left);
    field->setVAlign(VAlign::top);
    return field;
}

// The box around everything that is not black.
Rect inkOf(const BitmapData& picture) {
    // Stays empty until the first lit pixel, so the origin is not drawn into the box. Lit pixels
    // at (3, 2) and (5, 7) give x 3, y 2, width 3 and height 6; a black picture gives a default
    // Rect.
    std::optional<Rect> ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Braces do not let an int variable narrow to a double, hence the multiplication.
            const Rect pixel{1.0 * x, 1.0 * y, 1, 1};
            if (picture.getPixel32(x, y) != 0xFF000000) ink = ink ? ink->united(pixel) : pixel;
        }
    }
    return ink.value_or(Rect());
}

TEST(BitmapTextTest, ArrangesGlyphsFromAFontThatWasSerialised) {
    struct Case {
        const char* what;
        const char* text;
        void (*setUp)(TextField&);
        Rows expected;
    };
    const std::string none = "KKKKKKKK";
    // Positions follow from the advance of 2 and the line height of 3. In "lil" the glyphs start
    // at 0, 2 and 3, as the kerning takes one off after the "i". In "l iii l" the word would reach
    // 10 in a box of 8 and wraps; the last "l" would need a third line from row 6, where the box
    // ends.
    const Case cases[] = {
        {"kerning", "lil", [](TextField&) {}, {"RKKRKKKK", "RKRRKKKK", none, none, none, none}},
        {"spacing",
         "ll",
         [](TextField& f) { f.setLetterSpacing(3); },
         {"RKKKKRKK", "RKKKKRKK", none, none, none, none}},
        {"lines align one by one",
         "l\r\nii",
         [](TextField& f) { f.setHAlign(HAlign::right); },
         {"KKKKKKRK", "KKKKKKRK", none, none, "KKKKRKRK", none}},
        {"wraps at a space, and drops what does not fit",
         "l iii l",
         [](TextField&) {},
         {"RKKKKKKK", "RKKKKKKK", none, none, "RKRKRKKK", none}},
        {"breaks a long word",
         "iiiii",
         [](TextField&) {},
         {none, "RKRKRKRK", none, none, "RKKKKKKK", none}},
        {"scales",
         "i",
         [](TextField& f) { f.setFontSize(8); },
         {none, none, "RRKKKKKK", "RRKKKKKK", none, none}},
        {"sits at the bottom",
         "i",
         [](TextField& f) { f.setVAlign(VAlign::bottom); },
         {none, none, none, none, "RKKKKKKK", none}},
        {"background, border and auto-size",
         "  ",
         [](TextField& f) {
             // This colour carries its alpha in the lowest byte, so it is opaque blue. Two spaces
             // make the field 4 wide and 3 high, and the border takes the red of the text.
             f.setBackgroundColor(0x0000FFFF);
             f.setBorder(true);
             f.setAutoSize(autoSizeFromName("bothDirections"));
         },
         {"RRRRKKKK", "RBBRKKKK", "RRRRKKKK", none, none, none}},
    };

    TestHost device({8, 6});
    const BitmapFontPtr font = test::tinyFont();
    BitmapFontRegistry::i().add(BitmapFont::deserialize(font->texture, font->serialize()));
    for (const Case& each : cases) {
        const auto field =
            addText(device.stage(), {0, 0, 8, 6}, each.text, "Tiny", BitmapFont::NATIVE_SIZE);
        // The field is arranged once before the case changes it, so a setter that left the old
        // arrangement standing would show.
        field->redraw();
        each.setUp(*field);
        EXPECT_EQ(rowsOf(device.shot()), each.expected) << each.what;

        // The clone is taken before the original changes and goes, so the second shot fails if the
        // two share their text or arrangement.
        device.stage().addChild(field->clone());
        field->setText("changed");
        field->removeFromParent();
        EXPECT_EQ(rowsOf(device.shot()), each.expected) << each.what << ", cloned";
        device.stage().removeChildren();
    }
}

TEST(BitmapTextTest, ADamagedFontIsRefused) {
    const BitmapFontPtr font = test::tinyFont();
    const platform::Bytes bytes = font->serialize();
    // Tries each proper prefix, from no bytes to one byte short; the whole is left out because it
    // must load.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(BitmapFont::deserialize(font->texture, std::span(bytes).first(length)),
                     platform::DecodeError);
    }
    // The bytes are whole here, but the "l" lies at x 2, outside a texture of one pixel.
    EXPECT_THROW(BitmapFont::deserialize(Texture::empty(1, 1), bytes), platform::DecodeError);
}

TEST(BitmapTextTest, ATextThatTheFontLacksIsShownInADeviceFont) {
    TestHost device({64, 32});
    BitmapFontRegistry::i().add(test::tinyFont());
    addText(device.stage(), {0, 0, 64, 32}, "이름", "Tiny", 20);
    // One character at size 20 is about 20 pixels wide, so more than 24 takes both.
    EXPECT_GT(inkOf(device.shot()).width, 24);
}

TEST(DeviceTextTest, ShowsEnglishKoreanAndJapanese) {
    TestHost device({48, 48});
    const auto field = addText(device.stage(), {0, 0, 48, 48}, "", "Courier New", 30);
    // A missing glyph is drawn as a hollow box, whose left side is one straight line.
    const auto hasStraightLeftSide = [](const BitmapData& picture, const Rect& ink) {
        // One black pixel in the leftmost column of the ink is enough to tell a letter from the
        // hollow box.
        for (int y = ink.y; y < ink.bottom(); ++y) {
            if (picture.getPixel32(ink.x, y) == 0xFF000000) return false;
        }
        return true;
    };
    for (const char* letter : {"A", "소", "あ", "ソ"}) {
        field->setText(letter);
        const BitmapData picture = device.shot();
        const Rect ink = inkOf(picture);
        EXPECT_GT(std::min(ink.width, ink.height), 14) << letter;
        EXPECT_FALSE(hasStraightLeftSide(picture, ink)) << letter;
        // At least one pixel must have the full text colour, not just a blend at an edge.
        EXPECT_THAT(picture.pixels(), testing::Contains(0xFFFF0000)) << letter;
    }
}

TEST(DeviceTextTest, AlignsWrapsAndEndsAtItsBox) {
    TestHost device({120, 120});
    // The box spans 10 to 110 across and 10 to 60 down, so its centre is (60, 35). The tolerances
    // leave room for the blank margin around a glyph.
    const auto field = addText(device.stage(), {10, 10, 100, 50}, "HH", "Liberation Sans", 20);
    EXPECT_NEAR(inkOf(device.shot()).x, 10, 3);
    field->setHAlign(HAlign::right);
    EXPECT_NEAR(inkOf(device.shot()).right(), 110, 3);
    field->setHAlign(HAlign::center);
    field->setVAlign(VAlign::center);
    EXPECT_NEAR(inkOf(device.shot()).center().x, 60, 2);
    EXPECT_NEAR(inkOf(device.shot()).center().y, 35, 2);

    field->setText("HHHH HHHH HHHH HHHH");
    field->setHeight(36);
    // The wrapped lines are taller than the box, so the ink is cut exactly at 10 + 36 = 46.
    EXPECT_EQ(inkOf(device.shot()).bottom(), 46);
    field->setWordWrap(false);
    const Rect oneLine = inkOf(device.shot());
    EXPECT_LT(oneLine.height, 20);
    EXPECT_LE(oneLine.right(), 110);
}

TEST(DeviceTextTest, AFittedTextShrinksAndIsThenCutShortOnOneLine) {
    TestHost device({120, 40});
    // Characters of 12 pixels, and of 6 in the smaller face.
    const auto field = addText(device.stage(), {10, 5, 100, 30}, "", "Courier New", 20);
    field->setFit(TextFit{.fontName = "Courier New", .fontSize = 10});
    struct Case {
        const char* text;
        bool small;
        double width;
    };
    // The box is 100 wide. Eight characters take 8 * 12 = 96 and fit; fourteen would take 168, but
    // 14 * 6 = 84 in the smaller face. Twenty-six would take 156 even there, so 16 places of 6
    // remain, the last for the ellipsis.
    for (const auto& [text, small, width] : {Case{"abcdefgh", false, 96},
                                             {"abcdefghijklmn", true, 84},
                                             {"abcdefghijklmnopqrstuvwxyz", true, 96}}) {
        field->setText(text);
        const Rect ink = inkOf(device.shot());
        EXPECT_EQ(ink.height < 12, small) << text;
        EXPECT_NEAR(ink.width, width, 4) << text;
        EXPECT_LT(ink.right(), 110) << text;
        // Only the drawing is shortened; the field still returns the whole text.
        EXPECT_EQ(field->text(), text);
    }
    const Rect cut = inkOf(device.shot());
    // Fifteen characters and the ellipsis fit, and the fifteenth is an e with its accent.
    const std::string lower(14, 'a');
    // The two bytes are a combining acute accent, a code point of its own after the "e". The line
    // must be cut between whole characters, so the accent has to stay, which shows as extra height
    // against the same line without it.
    field->setText(lower + "e\xCC\x81zzzzz");
    const double accented = inkOf(device.shot()).height;
    field->setText(lower + "ezzzzz");
    EXPECT_GT(accented, inkOf(device.shot()).height + 1);
    field->setText("abcdefghijklmnopqrstuvwxyz");
    // The ellipsis: three dots on the baseline, in the last six pixels.
    device.stage().removeChildren();
    // The same fifteen letters without an ellipsis should be 6 pixels narrower than the cut line:
    // 90 against 96.
    addText(device.stage(), {10, 5, 100, 30}, "abcdefghijklmno", "Courier New", 10);
    const Rect start = inkOf(device.shot());
    EXPECT_NEAR(start.width, cut.width - 6, 2);
}

TEST(DeviceTextTest, IsAsSharpUnderAScaleAsAtItsOwnSize) {
    TestHost device({96, 64});
    const auto large = addText(device.stage(), {0, 0, 96, 64}, "H", "Liberation Sans", 48);
    // Counts pixels wholly in the text colour. A small glyph that is merely stretched has blurred
    // edges and so fewer of them. Each call draws a new shot.
    const auto solidPixels = [&] { return std::ranges::count(device.shot().pixels(), 0xFFFF0000); };
    const auto expected = solidPixels();
    large->setFontSize(12);
    // Draws the text once at size 12 and scale 1, so that there is a small glyph to stretch when
    // the scale changes.
    device.host.draw();

    large->setScale(4);
    // The order matters, as each line takes its own frame: the first after the change still shows
    // the stretched glyph, and the next one is sharp, at 12 * 4 = 48.
    EXPECT_LT(solidPixels(), expected / 2);
    EXPECT_NEAR(solidPixels(), expected, expected / 4);
}

TEST(FrameTest, AFrameOfImagesTextsAndAStillOverlayAllocatesNothing) {
    if (test::AllocationCounter::COUNTS_MALLOC) GTEST_SKIP() << "the driver's mallocs would count";
    TestHost device({64, 64});
    BitmapFontRegistry::i().add(test::tinyFont());
    const SpritePtr world = device.stage().emplaceChild<Sprite>();
    world->clipRect = Rect{0, 0, 60, 60};
    world->emplaceChild<Image>(test::textureOf({"RG"}))->setRotation(1);
    addText(*world, {0, 0, 60, 20}, "lil", "Tiny", 4);
    const auto label = addText(*world, {0, 20, 60, 20}, "Score", "Liberation Sans", 12);
    // Drawn once, outside the frames, so this overlay stays unchanged while the world moves.
    classic::Stage::i().graphics.beginFill(0xFFFFFF).drawRect(0, 0, 8, 8);

    const auto runFrames = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            world->setY(frame * 0.3);
            label->setText("Score");
            label->setColor(frame);
            device.host.update(1.0 / 60);
            device.host.draw();
        }
    };
    // The first run may allocate, for instance to fill caches. The second repeats the same
    // positions, texts and colours, so it should need nothing new, and the counter starts only
    // between the two.
    runFrames();
    const test::AllocationCounter allocations;
    runFrames();
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace gpu
