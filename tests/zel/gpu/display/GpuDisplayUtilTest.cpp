#include <gmock/gmock.h>

#include "support/TestRun.h"
#include "zel/gpu/display/GpuInteractiveLayer.h"
#include "zel/gpu/display/GpuLayer.h"
#include "zel/gpu/display/GpuMultipleImage.h"
#include "zel/gpu/display/util/GpuClone.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"

namespace zel {
namespace {

using platform::Rect;
using testing::ElementsAre;

// One 30 by 40 quad at (10, 20) for each letter.
gpu::SpritePtr quads(std::string_view letters) {
    const auto container = std::make_shared<gpu::Sprite>();
    for (const char letter : letters) {
        container->emplaceChild<GpuInteractiveLayer>(30, 40, 10, 20)->setName({&letter, 1});
    }
    return container;
}

std::string letters(const gpu::Sprite& container) {
    std::string all;
    for (const auto& child : container.children()) all += child->name();
    return all;
}

struct Target : gpu::Sprite {
    platform::Member<GpuLayer> b{*this, "b"};
};

TEST(GpuDisplayUtil, SwitchKeepsTheDepth) {
    const auto container = quads("abcd");
    GpuDisplayUtil::dobjSwitch(*container->getChildAt(1), quads("x")->removeChildAt(0));
    EXPECT_EQ(letters(*container), "axcd");
}

TEST(GpuDisplayUtil, ImportMovesChildrenAndPutsLayersInPlaceOfTheListed) {
    const auto from = quads("abc");
    Target to;
    GpuDisplayUtil::dcImport(*from, to, {"b"}, false);
    EXPECT_EQ(letters(*from), "");
    EXPECT_EQ(letters(to), "abc");
    EXPECT_FALSE(GpuDisplayUtil::dcHasTouchableChild(to, true));
    ASSERT_TRUE(to.b);
    EXPECT_TRUE(to.b->hitTestInitialArea(10, 20) && to.b->hitTestInitialArea(40, 60));
    EXPECT_FALSE(to.b->hitTestInitialArea(41, 60));
}

TEST(GpuDisplayUtil, ImportStopsAtAMemberOfTheWrongKindUnlessToldToIgnoreIt) {
    const auto from = quads("abc");
    Target to;
    EXPECT_THROW(GpuDisplayUtil::dcImport(*from, to), platform::MemberTypeError);
    EXPECT_EQ(letters(to) + '|' + letters(*from), "a|c");
    GpuDisplayUtil::dcImport(*quads("bc"), to, {}, true, true);
    EXPECT_EQ(letters(to), "abc");
    EXPECT_FALSE(to.b);
}

TEST(GpuDisplayUtil, LogListsOnlyTheWayToWhatIsTouchable) {
    GpuLayer root;
    root.emplaceChild<GpuLayer>();
    GpuDisplayUtil::dcAddChildren(*root.emplaceChild<GpuLayer>(), quads("a")->children());
    const test::LogCapture log;
    GpuDisplayUtil::dcLogTouchable(root);
    EXPECT_THAT(log.lines, ElementsAre("[GpuDisplayUtil::dcLogTouchable]",
                                       "class=GpuLayer name= idx=0 touchable=false",
                                       "  class=GpuLayer name= idx=1 touchable=false",
                                       "  class=GpuInteractiveLayer name=a idx=0 touchable=true"));
}

TEST(GpuMultipleImage, ASideThatIsNotGivenIsTheTextures) {
    const auto texture = gpu::Texture::empty(8, 4);
    GpuMultipleImage sheet;
    sheet.add(texture).add(texture, 1, 2, 16);
    EXPECT_EQ(sheet.bmps.at(0)->bounds(), (Rect{0, 0, 8, 4}));
    EXPECT_EQ(sheet.bmps.at(1)->bounds(), (Rect{1, 2, 16, 4}));
}

TEST(GpuClone, CopiesATextWholeAndOfAnythingElseOnlyTheTransform) {
    const test::TestRun run;
    const auto container = quads("a");
    container->setPosition(3, 4);
    const auto field = container->emplaceChild<gpu::TextField>(50, 20, "rank");
    field->setPosition(5, 6);

    const auto text = GpuClone::clone(*field);
    EXPECT_EQ(text->text(), "rank");
    EXPECT_EQ(text->bounds(), field->bounds());
    EXPECT_EQ(text->parent(), nullptr);
    const auto sprite = GpuClone::clone(*container);
    EXPECT_EQ(sprite->matrix(), container->matrix());
    EXPECT_EQ(sprite->numChildren(), 0);
}

}  // namespace
}  // namespace zel
