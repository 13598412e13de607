/*
 * Checks the layout, page switching and text fitting of a debug panel. Positions are compared as
 * exact boxes, so a change in margins or button size shows here. The page layer should hold just
 * the page linked to the chosen button.
 */
#include <gmock/gmock.h>

#include "support/ClassicPointer.h"
#include "support/TestRun.h"
#include "zel/debug/DebugPanelBase.h"
#include "zel/debug/DebugPanelChildBase.h"

namespace zel {
namespace {

using platform::Rect;
using testing::ElementsAre;

struct DebugPanelTest : testing::Test {
    // Members are built in this order, so run exists before the stage is fetched.
    test::TestRun run;
    classic::Stage& stage = classic::Stage::i();
};

TEST_F(DebugPanelTest, ButtonsFillTwoColumnsAndAnInputTakesALineOfItsOwn) {
    DebugPanelChildBase page;
    for (const char* text : {"a", "b", "c"}) page.addBtn(text, nullptr);
    // The cell at (162, 50) beside c stays empty, because the button and its input share a fresh
    // line; e then starts the next one at y 130.
    page.addBtnAndInput("d", "1", nullptr);
    page.addBtn("e", nullptr);

    std::vector<Rect> boxes;
    for (const auto& child : page.children()) boxes.push_back(child->bounds());
    EXPECT_THAT(boxes,
                ElementsAre(Rect{8, 10, 150, 33}, Rect{162, 10, 150, 33}, Rect{8, 50, 150, 33},
                            Rect{8, 90, 150, 33}, Rect{162, 90, 150, 33}, Rect{8, 130, 150, 33}));
}

TEST_F(DebugPanelTest, TheFirstPageShowsAtOnceAndEachTabBringsItsOwn) {
    const auto panel = stage.emplaceChild<DebugPanelBase>();
    const auto first = std::make_shared<classic::Sprite>();
    const auto second = std::make_shared<classic::Sprite>();
    panel->addBtnLink(panel->createButton(), first);
    panel->addBtnLink(panel->createButton(), second);
    EXPECT_EQ(panel->btns[1]->bounds(), (Rect{69, 441, 54, 31}));
    EXPECT_THAT(panel->layerPanels->children(), ElementsAre(first));

    // The second click must leave the shown page in place, not add or drop it.
    for (int clicks = 0; clicks < 2; ++clicks) {
        test::click(*panel->btns[1]);
        EXPECT_THAT(panel->layerPanels->children(), ElementsAre(second));
    }
}

TEST_F(DebugPanelTest, TextShrinksToItsBoxAndGrowsBack) {
    TextBox box({0, 0, 150, 33}, 24, "다음 동영상광고");
    EXPECT_LT(box.getLineMetrics(0).width, 150);

    // Fitting starts again from the requested 24, not from the shrunken size.
    box.setLabel("1");
    EXPECT_EQ(box.textFormat().size, 24);
    box.type("23456789012345");
    EXPECT_LT(box.getLineMetrics(0).width, 150);
}

}  // namespace
}  // namespace zel
