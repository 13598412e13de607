/*
 * Checks in which order a juggler runs its entries and what becomes of changes made while a frame
 * is running. A Scene registers three updaters and a function, and frame() runs one update and
 * returns their letters, ABCf when nothing interferes. A test interferes from inside a frame
 * through the once action of an updater.
 */
#include <optional>

#include <gtest/gtest.h>

#include "platform/classic/Stage.h"
#include "support/TestRun.h"
#include "support/Trace.h"
#include "zel/utils/Juggler.h"

namespace zel {
namespace {

struct Updater : IUpdate {
    Updater(platform::Delegate<void()> action) : mark(action) {}
    void update(double ds) override {
        lastStep = ds;
        mark();
        // Emptied before the call, so that an action that throws does not run again in the next
        // frame. Most updaters have none, so calling an empty delegate must do nothing.
        std::exchange(once, nullptr)();
    }

    platform::Delegate<void()> mark;
    platform::Delegate<void()> once;
    double lastStep = 0;
};

struct Scene : test::Trace {
    // The function is added first but still runs after the updaters.
    Scene() { juggler.addFunction(mark('f')).add(a, "first").add(b).add(c); }
    std::string frame(double ds = 0.1) {
        juggler.update(ds);
        return take();
    }

    test::TestRun run;
    Juggler juggler;
    Updater a{mark('A')}, b{mark('B')}, c{mark('C')}, d{mark('D')};
};

TEST(Juggler, ChangesDuringAFrameKeepTheirOrderingRules) {
    // A removal waits for the end of the frame, and so does an added updater, while an added
    // function still runs in the same frame. Adding b after removing it cancels the removal, and b
    // keeps its place. A plain add gives b a second entry, but the third argument true leaves c
    // with one. A clear acts at once, and what is added after it stays.
    const struct {
        const char* what;
        void (*inFirstUpdater)(Scene&);
        const char* now;
        const char* next;
    } cases[] = {
        {"remove", [](Scene& s) { s.juggler.remove(s.b).removeFunction(s.mark('f')); }, "ABCf",
         "AC"},
        {"remove absent", [](Scene& s) { s.juggler.remove(s.d); }, "ABCf", "ABCf"},
        {"add", [](Scene& s) { s.juggler.add(s.d).addFunction(s.mark('g')); }, "ABCfg", "ABCDfg"},
        {"remove, add", [](Scene& s) { s.juggler.remove(s.b).add(s.b); }, "ABCf", "ABCf"},
        {"add twice", [](Scene& s) { s.juggler.add(s.b).add(s.c, {}, true); }, "ABCf", "ABCBf"},
        {"clear", [](Scene& s) { s.juggler.clear().add(s.c).add(s.d); }, "A", "CD"},
    };
    for (const auto& row : cases) {
        Scene scene;
        scene.a.once = [&] { row.inFirstUpdater(scene); };
        EXPECT_EQ(scene.frame(), row.now) << row.what;
        EXPECT_EQ(scene.frame(), row.next) << row.what;
    }
}

TEST(Juggler, AnErrorEndsTheFrameButRemovalsStillApply) {
    Scene scene;
    scene.b.once = [&scene] {
        scene.juggler.remove(scene.a);
        throw std::runtime_error("oops");
    };
    EXPECT_THROW(scene.frame(), std::runtime_error);
    EXPECT_EQ(scene.take(), "AB");
    // The failed frame must not count as still running, or this removal would be put off.
    scene.juggler.remove(scene.c);
    EXPECT_EQ(scene.frame(), "Bf");
}

TEST(Juggler, SkippedFramesRunNothingAndDropTheirTime) {
    Scene scene;
    scene.juggler.tryToBeatNumSkipFrames(3);
    // The smaller request does not shorten the larger one.
    scene.juggler.tryToBeatNumSkipFrames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(scene.frame(5), "");
    EXPECT_EQ(scene.frame(0.25), "ABCf");
    EXPECT_EQ(scene.c.lastStep, 0.25);
}

TEST(Juggler, AnEntryEndsWithItsOwner) {
    Scene scene;
    std::optional<Updater> passing(scene.mark('P'));
    scene.juggler.remove(scene.b).add(*passing, "passing");
    scene.a.once = [&passing] { passing.reset(); };
    EXPECT_EQ(scene.frame(), "ACf");
    // Entries without a name are listed as null.
    EXPECT_EQ(scene.juggler.getDebugNames(),
              "[IUPDATE] num=2\nfirst\nnull\n[FUNCTIONS] num=1\nnull\n");
}

TEST(Juggler, TheAutoClockIsCappedAndFollowsTheStage) {
    Scene scene;
    scene.run.step(1, 0.12);
    scene.juggler.updateAuto();
    EXPECT_EQ(scene.a.lastStep, 0.033);
    scene.take();

    const auto sprite = std::make_shared<classic::Sprite>();
    scene.juggler.registerAutoUpdate(*sprite, true);
    scene.run.step(1, 0.12);
    // The sprite is not on the stage yet, so nothing is updated.
    EXPECT_EQ(scene.take(), "");

    classic::Stage::i().addChild(sprite);
    scene.run.step(1, 0.02);
    // By now 0.14 seconds have passed since the last update, and the step is held at 0.05.
    EXPECT_EQ(scene.a.lastStep, 0.05);
    scene.run.step(1, 0.02);
    EXPECT_NEAR(scene.a.lastStep, 0.02, 0.0011);

    sprite->removeFromParent();
    scene.run.step();
    // These are the two frames during which the sprite was on the stage.
    EXPECT_EQ(scene.take(), "ABCfABCf");
}

}  // namespace
}  // namespace zel
