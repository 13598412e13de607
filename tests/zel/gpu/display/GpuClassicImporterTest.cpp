#include <gtest/gtest.h>

#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "support/ClassicArt.h"
#include "support/TestRun.h"
#include "zel/gpu/display/GpuLayer.h"
#include "zel/gpu/display/util/GpuClassicImporter.h"

namespace zel {
namespace {

using platform::Rect;

class GpuClassicImporterTest : public testing::Test {
protected:
    struct Target : gpu::Sprite {
        platform::Member<gpu::Image> turned{*this, "turned"};
        platform::Member<gpu::Image> bare{*this, "bare"};
        platform::Member<gpu::Image> two{*this, "two"};
        platform::Member<GpuLayer> holder{*this, "holder"};
        platform::Member<gpu::TextField> score{*this, "score"};
        platform::Member<gpu::TextField> label{*this, "label"};
    };

    test::TestRun run;
    classic::Sprite symbol;
    Target target;
};

TEST_F(GpuClassicImporterTest, PicturesKeepTheirPlaceAndShareTexturesByName) {
    auto& turned =
        test::addPicture(symbol, "turned", {50, 60}, test::picture("a", 16, 8), {-8, -4});
    turned.setScale(2);
    turned.setRotationDegrees(-90);
    test::addMember<classic::Bitmap>(symbol, "bare", {5, 6}, test::picture("a", 16, 8));
    test::addPicture(symbol, "two", {}, test::picture("b", 4, 4)).emplaceChild<classic::Bitmap>();
    test::addPicture(symbol, "holder", {1, 2}, test::picture("c", 30, 40));

    GpuClassicImporter::work(symbol, target, {"holder"});
    ASSERT_EQ(target.numChildren(), 3);
    EXPECT_EQ(target.savedWidth, symbol.width());
    EXPECT_EQ(target.turned->matrix(), turned.getChildAt(0)->globalMatrix());
    EXPECT_EQ(target.bare->bounds(), (Rect{5, 6, 16, 8}));
    EXPECT_EQ(target.bare->texture(), target.turned->texture());
    EXPECT_FALSE(target.bare->touchable());
    EXPECT_FALSE(target.two);
    EXPECT_EQ(target.holder->initialHeight, 40);
}

TEST_F(GpuClassicImporterTest, OnlyTextsWhoseFormatHasABitmapFontUseOne) {
    test::addText(symbol, "score", {}, "12", {.size = 20, .align = classic::TextAlign::right});
    test::addText(symbol, "label", {}, "Best", {.size = 14, .bold = true});
    EXPECT_THROW(GpuClassicImporter::work(symbol, target, {}, {}, false, {"absent"}, {"12"}),
                 std::invalid_argument);
    EXPECT_EQ(target.numChildren(), 0);

    GpuClassicImporter::work(symbol, target, {}, {}, false, {"score"}, {"12"});
    EXPECT_EQ(target.score->fontName(), "LiberationSans20_bold_false_italic_false");
    EXPECT_EQ(target.score->fontSize(), gpu::BitmapFont::NATIVE_SIZE);
    EXPECT_EQ(target.score->hAlign(), gpu::HAlign::right);
    EXPECT_EQ(target.label->fontName(), "Liberation Sans");
    EXPECT_EQ(target.label->fontSize(), 14);
    EXPECT_TRUE(target.label->bold());
}

}  // namespace
}  // namespace zel
