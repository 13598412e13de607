/*
 * Checks helpers that move, replace, import and scale the children of display containers. Most
 * children are named by single letters, so the order in a container reads as a string. Moving a
 * child into one parent takes it out of the other, and later expectations build on that.
 */
#include <gtest/gtest.h>

#include "platform/classic/TextField.h"
#include "support/TestRun.h"
#include "zel/displays/DisplayUtil.h"
#include "zel/displays/Layer.h"
#include "zel/displays/LayerHolder.h"

namespace zel {
namespace {

using classic::Sprite;
using platform::Rect;

// A 10 by 10 child for each letter, named by it.
void addSquares(Sprite& parent, std::string_view names) {
    for (const char name : names) {
        const auto child = parent.emplaceChild<Sprite>();
        child->setName({&name, 1});
        child->graphics.beginFill(0).drawRect(0, 0, 10, 10);
    }
}

std::string namesIn(const Sprite& parent) {
    std::string names;
    for (const auto& child : parent.children()) names += child->name();
    return names;
}

TEST(DisplayUtil, RestacksAndMovesChildren) {
    Sprite from;
    Sprite to;
    addSquares(from, "dcba");
    addSquares(to, "xy");
    DisplayUtil::dobjContainerReverseChildren(from);
    DisplayUtil::dobjContainerMoveChildren(from, 1, 2, to, 1);
    EXPECT_EQ(namesIn(from), "ad");
    EXPECT_EQ(namesIn(to), "xbcy");
    EXPECT_EQ(DisplayUtil::dobjGetMaxChildIndex(to.children()), 3);

    DisplayUtil::dobjSwitch(*to.getChildAt(1), from.getChildAt(0));
    EXPECT_EQ(namesIn(to), "xacy");
    // The strict call throws on a child of another parent; the safe one skips it and still removes
    // x.
    EXPECT_THROW(DisplayUtil::dcRemoveChildren2(to, from.getChildAt(0)), std::invalid_argument);
    DisplayUtil::dcSafeRemoveChildren(to, {from.getChildAt(0), to.getChildAt(0)});
    EXPECT_EQ(namesIn(to), "acy");

    to.setPosition(5, 7);
    DisplayUtil::dcAddChildrenAdjustingPosition(to, from.children());
    // Compensating for the parent at (5, 7) puts d at (-5, -7), so it does not move on screen.
    EXPECT_EQ(to.getChildByName("d")->localToGlobal({}), platform::Point());
}

struct Screen : Sprite {
    platform::Member<Sprite> a{*this, "a"};
    // Holds a Layer, so a plain Sprite of this name cannot fill it; the import has to supply a
    // Layer in its place.
    platform::Member<Layer> b{*this, "b"};
};

TEST(DisplayUtil, AnImportFillsMembersAndKeepsTheOrder) {
    Sprite art;
    addSquares(art, "abc");
    art.getChildAt(1)->setPosition(3, 4);
    Screen screen;
    addSquares(screen, "x");
    DisplayUtil::dcImport(art, screen, {"b"}, false);

    EXPECT_EQ(namesIn(screen), "xabc");
    EXPECT_EQ(screen.a, screen.getChildAt(1));
    EXPECT_EQ(DisplayUtil::dcFindAllInteractiveObjects(screen).size(), 1u);
    // b sits at (3, 4) and is 10 by 10, so (13, 14) is its far corner, which counts as inside.
    EXPECT_TRUE(screen.b->hitTestInitialArea(13, 14));
    EXPECT_FALSE(screen.b->hitTestInitialArea(2, 14));
    EXPECT_THROW(DisplayUtil::dcImport(screen, screen), std::invalid_argument);
}

TEST(DisplayUtil, AMemberOfTheWrongKindFailsAnImportUnlessIgnored) {
    Sprite art;
    addSquares(art, "bb");
    Screen screen;
    EXPECT_THROW(DisplayUtil::dcImport(art, screen), platform::MemberTypeError);
    DisplayUtil::dcImport(art, screen, {}, true, true);
    EXPECT_EQ(namesIn(screen), "b");
    // With the mismatch ignored the child is still added, but the member stays null.
    EXPECT_EQ(screen.b, nullptr);
}

TEST(DisplayUtil, ScalingASymbolGrowsEachKindOfMemberOnce) {
    Sprite symbol;
    addSquares(symbol, "a");
    const auto picture = symbol.getChildAt(0);
    const auto holder = symbol.emplaceChild<LayerHolder>(*picture);
    picture->setPosition(10, 20);
    picture->setRotationDegrees(-90);
    const auto field = symbol.emplaceChild<classic::TextField>();
    field->setTextFormat({.size = 13});
    field->setSize(40, 20);
    field->setRotationDegrees(30);
    symbol.setScale9Grid(Rect{1, 2, 3, 4});

    DisplayUtil::dcSimpleScaleChilds(symbol, 1.5, Rect());
    EXPECT_EQ(picture->y(), 30);
    EXPECT_EQ(picture->scaleX(), 1.5);
    EXPECT_EQ(picture->rotationDegrees(), -90);
    // Text is scaled through its size and box, not its scale: 13 * 1.5 = 19.5 is cut to 19, while
    // the slice grid below rounds 1.5 up to 2 and 4.5 to 5.
    EXPECT_EQ(field->textFormat().size, 19);
    EXPECT_EQ(field->paintedArea(), (Rect{0, 0, 60, 30}));
    EXPECT_EQ(field->scaleX(), 1);
    // The width is 10 * 1.5: scaling both the picture and its holder must not apply the factor
    // twice.
    EXPECT_EQ(holder->initialWidth, 15);
    EXPECT_EQ(symbol.scale9Grid(), (Rect{2, 3, 5, 6}));

    holder->setScale(2);
    addSquares(*holder, "i");
    // Adding a child brings the holder's scale back to 1.
    EXPECT_EQ(holder->scaleY(), 1);
}

TEST(DisplayUtil, AGroupScalesAboutItsOwnCorner) {
    Sprite group;
    addSquares(group, "ab");
    group.getChildAt(0)->setPosition(-50, -50);
    group.getChildAt(1)->setPosition(-30, -40);
    EXPECT_EQ(DisplayUtil::dcGetSimpleBoundsOf(group.children(), group), (Rect{-50, -50, 30, 20}));
    DisplayUtil::dcScale(group.children(), 2, group);
    EXPECT_EQ(group.bounds(), (Rect{-50, -50, 60, 40}));
    DisplayUtil::flipHorizontal(group);
    // Mirrored about x = 0, the span -50 to 10 becomes -10 to 50.
    EXPECT_EQ(group.bounds(), (Rect{-10, -50, 60, 40}));
}

TEST(DisplayUtil, TheMouseLogDescendsThroughContainersThatItLeavesOut) {
    Sprite root;
    const auto layer = root.emplaceChild<Layer>();
    addSquares(*layer, "a");
    const test::LogCapture log;
    DisplayUtil::dcLogChildrenMouseEnabled(root);
    EXPECT_EQ(log.lines.size(), 2u);
    // The layer has no line of its own; its empty name leaves the two spaces after "in".
    EXPECT_TRUE(log.contains("]  a (Sprite) in  (Layer) mouseEnabled=true"));
}

}  // namespace
}  // namespace zel
