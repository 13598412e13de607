/*
 * Checks the path from a text format and characters to a bitmap font: glyphs are rendered to a
 * resource, packed into one bitmap with rects, offsets and advances, then turned into XML or a
 * font. Packing may fail, so its result is optional. Comparing pixels and serialized fonts ties
 * the stages together.
 */
#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/classic/TextLayout.h"
#include "platform/host/Device.h"
#include "support/TestRun.h"
#include "zel/gpu/display/util/GpuBitmapFontGenerator.h"

namespace zel {
namespace {

using Generator = GpuBitmapFontGenerator;
using platform::BitmapData;
using platform::Rect;
using testing::ElementsAre;

class BitmapFontGeneration : public testing::Test {
protected:
    test::TestRun run;
    classic::Stage& stage = classic::Stage::i();
    const classic::TextFormat format{.size = 40, .color = 0xFF0000};
};

TEST_F(BitmapFontGeneration, NamesLoseTheirFirstSpaceAndAFractionalSize) {
    EXPECT_EQ(
        Generator::getFontNameFromTextFormat({.font = "Arial Black", .size = 24, .bold = true}),
        "ArialBlack24_bold_true_italic_false");
    EXPECT_EQ(Generator::getFontNameFromTextFormatSimple({.font = "Arial Rounded MT", .size = 24}),
              "ArialRounded MT24");

    const auto font = Generator::generateResourceFromTextFormat(stage, {.size = 24.5}, "a");
    // A size with a fraction is written as 0 in the name, while the resource keeps its whole part.
    EXPECT_EQ(font.fontName, "LiberationSans0_bold_false_italic_false");
    EXPECT_EQ(font.size, 24);
}

TEST_F(BitmapFontGeneration, APackedGlyphAtItsOffsetIsTheCharacterInWhite) {
    const auto asset = Generator::generateAssetFromTextFormat(stage, format, "ja aj-W").value();
    // Repeats are dropped and first appearance sets the order. The space gets an empty rect but
    // keeps its advance, or words would run together.
    EXPECT_THAT(asset.letters, ElementsAre("j", "a", " ", "-", "W"));
    EXPECT_EQ(asset.rects[2], Rect());
    EXPECT_EQ(asset.xAdvances[2], 11);
    EXPECT_EQ(stage.numChildren(), 0);

    for (size_t i = 0; i < asset.letters.size(); ++i) {
        BitmapData written(80, 80, true, 0);
        // Drawing at (10, 10) leaves room for glyph parts left of or above the origin. White is
        // expected although the format is red.
        classic::TextLayout(asset.letters[i], {.size = 40, .color = 0xFFFFFF})
            .draw(written, platform::Matrix::translation(10, 10));
        BitmapData placed(80, 80, true, 0);
        placed.copyPixels(*asset.bd, asset.rects[i],
                          {10 + asset.offsets[i].x, 10 + asset.offsets[i].y});
        EXPECT_TRUE(std::ranges::equal(placed.pixels(), written.pixels())) << asset.letters[i];
    }
    EXPECT_THROW(Generator::generateAssetFromTextFormat(stage, format, ""), std::invalid_argument);
}

TEST_F(BitmapFontGeneration, TheXmlAndTheBuiltFontDescribeTheSameGlyphsAndKernings) {
    const auto asset =
        Generator::generateAssetFromTextFormat(stage, format, "AV<\t", "sans").value();
    const platform::Xml xml = asset.createXML();
    EXPECT_EQ(xml.child("pages")->child("page")->attribute("file"), "sans.png");
    // The list follows the text, so index 2 is the "<", percent-encoded.
    EXPECT_EQ(xml.child("chars")->children.at(2).attribute("letters"), "%3C");
    // Both orders count, A before V and V before A.
    EXPECT_EQ(xml.child("kernings")->integer("count"), 2);

    const gpu::BitmapFontPtr built = Generator::generateFontFromAsset(asset);
    EXPECT_EQ(built->getChar('V')->getKerning('A'), -3);
    EXPECT_EQ(gpu::BitmapFont::fromXml(built->texture, xml)->serialize(), built->serialize());
}

TEST_F(BitmapFontGeneration, ARegisteredFontIsNotBuiltAgain) {
    const auto generate = [this](bool registerFont) {
        return Generator::generateFontFromTextFormat(stage, format, "1", "digits", registerFont);
    };
    // The order matters: the first call registers nothing, so the second has to build anew, and
    // the third gets the registered font although it passes false.
    const gpu::BitmapFontPtr unregistered = generate(false);
    const gpu::BitmapFontPtr registered = generate(true);
    EXPECT_NE(registered, unregistered);
    EXPECT_EQ(generate(false), registered);
}

TEST_F(BitmapFontGeneration, GlyphsThatFitNoPageGiveNoAsset) {
    GpuBitmapFontResource resource;
    // A width of 2047 is already refused, and this is reported as an empty result, not an
    // exception.
    resource.bds = {std::make_shared<BitmapData>(2047, 1)};
    EXPECT_FALSE(Generator::generateAssetFromResource(resource));
}

TEST_F(BitmapFontGeneration, TheGlyphViewWrapsAtTheScreensEdge) {
    // With a margin of 5 a row may reach 95 at most; four capitals of size 40 do not fit, so D
    // drops below A.
    platform::Device::i().screenWidth = 100;
    const auto resource = Generator::generateResourceFromTextFormat(stage, format, "ABCD");
    const auto view = Generator::debugDrawResource(stage, resource, 5, false, false, false);
    EXPECT_LE(view->bounds().right(), 95);
    EXPECT_GT(view->getChildAt(3)->y(), view->getChildAt(0)->bounds().bottom());
}

}  // namespace
}  // namespace zel
