/*
 * Checks single tweens, which are started and updated by hand, and tweens lent by a pool, which
 * the juggler updates once they are started. A Dial receives the written values, and Trace
 * collects a letter for each signal, so take() shows which signals came and in what order. A
 * pooled tween is free again after its end, its stop or giveBack(), which numFree() makes visible.
 */
#include <gtest/gtest.h>

#include "Dial.h"
#include "platform/classic/Sprite.h"
#include "support/AllocationCounter.h"
#include "support/TestRun.h"
#include "support/Trace.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"

namespace zel {
namespace {

struct TweenTest : testing::Test, test::Trace {
    // Slides x evenly from 0 to 8 in one second, so 0.25 seconds give 2.
    ManualEasyTween& popSlide(std::string_view name = {}) {
        return pool.pop(name).init(dial, "x", TF::NONE_INOUT, 0, 8, 1);
    }

    test::TestRun run;
    test::Dial dial;
    ManualEasyTween tween;
    Juggler juggler;
    ManualEasyTweenJugglingPool pool{2, juggler};
};

TEST_F(TweenTest, WritesTheStartAtOnceAndTheEndBeforeItsListeners) {
    tween.init(dial, "x", TF::RI, 2, 10, 1)
        .onOver_addDobjVisibleFalse()
        .onOver_addEnableTouchable();
    tween.onOver_add(
        [this] { note(dial.x == 10 && tween.isOver && !tween.isPlaying ? 'E' : '?'); });
    EXPECT_EQ(dial.x, -1);
    tween.start();
    EXPECT_EQ(dial.x, 2);
    tween.update(0.5);
    // Half the time covers a quarter of the way: 2 + 8 * 0.25 = 4.
    EXPECT_EQ(dial.x, 4);
    tween.update(7);
    tween.update(7);
    EXPECT_EQ(take(), "E");
    EXPECT_FALSE(dial.visible);
}

TEST_F(TweenTest, ADurationOfZeroOrLessEndsInsideStart) {
    for (const auto& [seconds, written] : {std::pair{0.0, 0}, {-1.0, 9}}) {
        // No update is made: the signal and the return to the pool both happen within start().
        pool.pop().init(dial, "count", TF::NONE_INOUT, 3, 9, seconds).onOver_add(mark('E')).start();
        EXPECT_EQ(dial.count, written);
        EXPECT_EQ(take(), "E");
        EXPECT_EQ(pool.numFree(), 2);
    }
}

TEST_F(TweenTest, ReadsPairEndsAtEveryStartAndSignalsOnlyARealStop) {
    tween.init(dial, "x", TF::NONE_INOUT, 0, {dial, "count"}, 1).onStop.add(mark('S'));
    // Set after init(), yet x reaches half of it, because the pair is read when the tween starts.
    dial.count = 20;
    tween.stop().start().start().update(0.5);
    tween.stop().stop().update(0.5);
    EXPECT_EQ(dial.x, 10);
    EXPECT_FALSE(tween.isOver);

    // Calling init() ends the running slide without a stop signal, and the new one does not move
    // before its own start. So x keeps the 0 that start() wrote.
    tween.start().init(dial, "x", TF::RO, 5, 6, 1).update(1);
    EXPECT_EQ(dial.x, 0);
    EXPECT_EQ(take(), "S");
}

TEST_F(TweenTest, OutlivesItsTarget) {
    auto passing = std::make_shared<test::Dial>();
    pool.pop()
        .init(passing, "x", TF::RIO, 0, 1, 1)
        .onOver_addDobjVisibleFalse()
        .onOver_addEnableMouse()
        .start();
    // The target goes while the tween is under way. The tween must still end, run its listeners
    // and return to the pool.
    passing.reset();
    juggler.update(1);
    EXPECT_EQ(pool.numFree(), 2);
}

TEST_F(TweenTest, SwitchesTheMouseOfAClassicTarget) {
    classic::Sprite parent;
    const auto sprite = parent.emplaceChild<classic::Sprite>();
    tween.init(sprite, "alpha", TF::RIO, 1, 0, 1).disableMouse();
    EXPECT_FALSE(sprite->mouseEnabled || sprite->mouseChildren);
    tween.onOver_addEnableMouse().onOver_addRemoveDobjFromParent().start().update(1);
    EXPECT_TRUE(sprite->mouseEnabled && sprite->mouseChildren);
    EXPECT_EQ(parent.numChildren(), 0);
}

TEST_F(TweenTest, ThePoolTakesATweenBackAfterItsListenersAndWithoutThem) {
    popSlide()
        .onOver_add([this](ManualEasyTween& ending) {
            // The ending tween is not back in the pool while its listeners run, so another one is
            // lent. That one moves from the next frame on.
            EXPECT_NE(&popSlide().onOver_add(mark('B')).start(), &ending);
            note('A');
        })
        .start();
    juggler.update(1);
    EXPECT_EQ(take(), "A");
    juggler.update(1);
    EXPECT_EQ(take(), "B");

    popSlide().onOver_add(mark('C')).start().stop();
    pool.giveBack(popSlide().onOver_add(mark('D')).start());
    pool.giveBack(popSlide().onOver_add(mark('E')));
    EXPECT_EQ(pool.numFree(), 2);

    // The third slide makes the pool grow from 2 to 3. The silence afterwards shows that no
    // listener of an earlier loan is still attached.
    for (int i = 0; i < 3; ++i) popSlide().start();
    juggler.update(1);
    EXPECT_EQ(take(), "");
    EXPECT_EQ(pool.numFree(), 3);
}

TEST_F(TweenTest, ATweenLentAgainInTheFrameOfItsEndRunsOnceAFrame) {
    popSlide("old").start();
    const Juggler::Function restart = [this] { popSlide("new").start(); };
    juggler.addFunction(restart).update(1);
    juggler.removeFunction(restart).update(0.25);
    // One update of 0.25 gives 2; a second juggler entry for the same tween would have taken x to
    // 4. The entry is kept from the earlier loan, and so is its old name.
    EXPECT_EQ(dial.x, 2);
    EXPECT_EQ(juggler.getDebugNames(), "[IUPDATE] num=1\nMETJP.old\n[FUNCTIONS] num=0\n");
}

TEST_F(TweenTest, AHandleStopsOnlyItsOwnRun) {
    const TweenHandle earlier = popSlide().start();
    juggler.update(1);
    const TweenHandle later = popSlide().start();
    // The pool may have lent the same tween again, so a handle from the earlier run must not touch
    // the later one.
    earlier.stop();
    TweenHandle().stop();
    EXPECT_TRUE(later.isPlaying());
    later.stop();
    EXPECT_EQ(pool.numFree(), 2);
}

TEST_F(TweenTest, APooledTweenAllocatesNothingOnceWarm) {
    const auto fade = [this] {
        // The name is long so that copying it into a new string would show up as an allocation.
        popSlide("a name too long for a short string").onOver_addDobjVisibleFalse().start();
        for (int frame = 0; frame < 3; ++frame) juggler.update(0.5);
    };
    fade();
    const test::AllocationCounter allocations;
    fade();
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace zel
