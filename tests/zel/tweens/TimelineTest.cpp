/*
 * Plays timelines in half-second steps and compares the values they write. The fixture is its own
 * tween target through Dial, and play() strings together what x holds along the way. The pages of
 * a timeline run side by side, the items of a page one after another.
 */
#include <gtest/gtest.h>

#include "Dial.h"
#include "platform/base/Text.h"
#include "support/AllocationCounter.h"
#include "zel/tweens/ManualEasyTweenBidi.h"

namespace zel {
namespace {

constexpr Easing LINEAR = TF::NONE_INOUT;

struct TimelineTest : testing::Test, test::Dial {
    void bump() { x += 100; }

    // The value of x after the start and after each half second, for as long as the timeline plays.
    std::string play() {
        x = -1;
        timeline.start();
        std::string values = platform::concat(x);
        // Seven updates at most, since some of the timelines repeat for ever.
        for (int updates = 0; updates < 7 && timeline.isPlaying; ++updates) {
            timeline.update(0.5);
            values += platform::concat(' ', x);
        }
        return values;
    }

    ManualEasyTweenBidi timeline;
};

TEST_F(TimelineTest, EachUpdateEndsAtMostOneItemOfAPage) {
    // A delay has to be exceeded: after 1 second the value 5 comes in the third update, at 1.5.
    // Time left over is lost, so the tween behind the delay of 0.1 starts at 0 in the first update
    // and reaches 4 in the second. A value is set as its item starts, but a function is called one
    // update later. A repeat count of 2 means three runs, and -1 has no end.
    const std::pair<std::vector<TweenPage>, const char*> cases[] = {
        {{{{this, "x", 1}, {this, "x", 2}}}, "1 2 2"},
        {{{1, {this, "x", 5}}}, "-1 -1 -1 5 5"},
        {{{0.1, {this, "x", LINEAR, 0, 8, 1}}}, "-1 0 4 8"},
        {{{0, {this, &TimelineTest::bump}, [this] { x = 7; }}}, "-1 -1 99 7"},
        {{{{this, "x", LINEAR, 0, 8, 1, 2}}}, "0 4 0 4 0 4 8"},
        {{{{this, "x", LINEAR, 0, 8, 1, -1}}}, "0 4 0 4 0 4 0 4"},
        {{{{this, "x", 1}, {this, "x", 2}, "RepeatAll"}}, "1 2 1 2 1 2 1 2"},
        // The later page starts last, but the earlier one has the last word in an update.
        {{{{this, "x", LINEAR, 0, 8, 1}}, {}, {"repeatall"}, {{this, "x", LINEAR, 20, 50, 1.5}}},
         "20 4 8 50"},
    };
    for (const auto& [pages, values] : cases) {
        timeline.clear().addFromArray(pages);
        EXPECT_EQ(play(), values);
        EXPECT_EQ(play(), values) << "when replayed";
    }
}

TEST_F(TimelineTest, SignalsItsFinishButNotAStop) {
    count = 0;
    timeline.addFromArray({{0.25}}).onFinish_add([this] { ++count; });
    timeline.start().stop().update(1);
    EXPECT_EQ(count, 0);
    timeline.repeat = true;
    play();
    // Each of the seven updates exceeds the delay of 0.25, and a repeating timeline signals the
    // end of each pass.
    EXPECT_EQ(count, 7);

    ManualEasyTweenList empty;
    empty.onTweenListFinish.add([this] { count = 100; });
    EXPECT_FALSE(empty.start().playing);
    EXPECT_EQ(count, 100);
}

TEST_F(TimelineTest, AStepMayClearItsOwnTimeline) {
    // The later page is updated first, so the clear comes before the first page can write its 5.
    timeline.addFromArray({{0, {this, "x", 5}}, {[this] { timeline.clear(); }}});
    EXPECT_EQ(play(), "-1 -1");
}

TEST_F(TimelineTest, KeepsThePagesBeforeAnInvalidElement) {
    EXPECT_THROW(timeline.addFromArray({{0.5}, {0.5, "loop"}}), std::invalid_argument);
    EXPECT_EQ(timeline.page.size(), 1u);
}

TEST_F(TimelineTest, PlayingAllocatesNothing) {
    const auto fade = std::make_shared<ManualEasyTween>();
    fade->init(this, "x", TF::RIO, 0, 1, 1);
    timeline.addFromArray({{0.1, fade, {this, "visible", false}, {this, &TimelineTest::bump}}});
    const test::AllocationCounter allocations;
    for (timeline.start(); timeline.isPlaying;) timeline.update(0.25);
    EXPECT_EQ(allocations.count(), 0u);
    // The tween ends at 1, then bump() adds 100.
    EXPECT_EQ(x, 101);
    EXPECT_FALSE(visible);
}

}  // namespace
}  // namespace zel
