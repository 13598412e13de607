/*
 * Checks how a touch in window coordinates finds an object and climbs through its parents to the
 * stage, and how the engine behaves between start and stop. In the fixture the button, the panel
 * and the stage each have a listener that appends a label to one shared list; touch() sends a
 * touch and empties that list, so its result is the order in which this one touch was heard.
 */
#include <gmock/gmock.h>

#include "platform/gpu/Engine.h"
#include "platform/gpu/Quad.h"
#include "support/AllocationCounter.h"

namespace gpu {
namespace {

using platform::Point;
using platform::Rect;
using testing::ElementsAre;

// A button at (10, 10) of a doubled panel, in a view port that starts at (100, 200).
class TouchTest : public testing::Test {
protected:
    // Less the view port's corner this is (25, 25) on the stage, then (12.5, 12.5) in the doubled
    // panel and (2.5, 2.5) in the button.
    static constexpr Point ON_BUTTON{125, 225};

    TouchTest() {
        panel->setScale(2);
        button->setPosition(10, 10);
        listen(*button, "button");
        listen(*panel, "panel");
        listen(engine.stage(), "stage");
        engine.start();
    }

    void listen(DisplayObject& object, const char* label) {
        object.onTouch().add([this, label] { heard.emplace_back(label); });
    }

    std::vector<std::string> touch(Point at, TouchPhase phase = TouchPhase::began) {
        engine.touch(phase, at);
        return std::exchange(heard, {});
    }

    // The order of these members matters: the panel is made on the engine's stage and the button
    // on the panel.
    Engine engine{{}, {100, 200, 300, 300}};
    SpritePtr panel = engine.stage().emplaceChild<Sprite>();
    QuadPtr button = panel->emplaceChild<Quad>(10, 10);
    std::vector<std::string> heard;
};

TEST_F(TouchTest, BubblesFromTheTopmostObjectAndKnowsItsPlace) {
    // This backing lies behind the button and has no listener, so a touch on it is first heard by
    // the panel. It covers 200 by 200 of the stage, which leaves (290, 290) to the stage alone.
    panel->addChildAt(std::make_shared<Quad>(100, 100), 0);
    // An object that is fully transparent can still be touched, unlike one that is not visible.
    button->setAlpha(0);
    Point local;
    button->onTouch().add([&](TouchEvent& event) { local = event.touch.getLocation(*button); });

    EXPECT_THAT(touch(ON_BUTTON), ElementsAre("button", "panel", "stage"));
    EXPECT_EQ(local, (Point{2.5, 2.5}));
    EXPECT_THAT(touch({105, 205}), ElementsAre("panel", "stage"));
    EXPECT_THAT(touch({390, 490}), ElementsAre("stage"));
}

TEST_F(TouchTest, PassesOverWhatIsHiddenUntouchableClippedOrInTheMargin) {
    button->setVisible(false);
    EXPECT_THAT(touch(ON_BUTTON), ElementsAre("stage"));
    button->setVisible(true);

    panel->property("touchable").set(0);
    EXPECT_THAT(touch(ON_BUTTON), ElementsAre("stage"));
    // Asked directly, the panel ignores its own touchable flag and still finds the button.
    EXPECT_EQ(panel->hitTest({12, 12}), button.get());
    panel->setTouchable(true);

    // The clip is in the panel's own units: the touch at y 12.5 falls just outside, and 2 of the
    // button's 10 rows remain, doubled to 4.
    panel->clipRect = Rect{0, 0, 50, 12};
    EXPECT_THAT(touch(ON_BUTTON), ElementsAre("stage"));
    EXPECT_EQ(panel->height(), 4);
    panel->clipRect.reset();

    panel->setX(-40);
    // The button now spans -20 to 0 on the stage. The touch at -15 would hit it, but lies left of
    // the view port.
    EXPECT_THAT(touch({85, 225}), ElementsAre("stage"));
}

TEST_F(TouchTest, APressStaysWithItsObjectUntilItEnds) {
    touch(ON_BUTTON);
    EXPECT_THAT(touch({0, 0}, TouchPhase::moved), ElementsAre("button", "panel", "stage"));
    EXPECT_THAT(touch({0, 0}, TouchPhase::ended), ElementsAre("button", "panel", "stage"));
    // The press is over, so an end without a new beginning reaches nobody.
    EXPECT_THAT(touch(ON_BUTTON, TouchPhase::ended), ElementsAre());
}

TEST_F(TouchTest, StopsAfterTheObjectOrAtOnce) {
    bool atOnce = false;
    panel->onTouch().add([&](TouchEvent& event) {
        atOnce ? event.stopImmediatePropagation() : event.stopPropagation();
    });
    listen(*panel, "later");

    EXPECT_THAT(touch(ON_BUTTON), ElementsAre("button", "panel", "later"));
    atOnce = true;
    EXPECT_THAT(touch(ON_BUTTON), ElementsAre("button", "panel"));
}

TEST_F(TouchTest, AListenerMayDestroyTheWayUp) {
    // The listener drops the parents and the test's own pointers in mid-dispatch. The touch still
    // climbs the way found at its start, and the pressed button lives on to hear the end, by then
    // without parents.
    button->onTouch().add([this] {
        engine.stage().removeChildren();
        panel = nullptr;
        button = nullptr;
    });
    EXPECT_THAT(touch(ON_BUTTON), ElementsAre("button", "panel", "stage"));
    EXPECT_THAT(touch(ON_BUTTON, TouchPhase::ended), ElementsAre("button"));
}

TEST_F(TouchTest, AllocatesNothing) {
    // Room for the six labels, three for each phase, so that the list itself does not allocate
    // while counted.
    heard.reserve(8);
    const test::AllocationCounter allocations;
    engine.touch(TouchPhase::began, ON_BUTTON);
    engine.touch(TouchPhase::ended, ON_BUTTON);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(heard.size(), 6u);
}

struct Stopwatch : Animatable {
    void advanceTime(double seconds) override { total += seconds; }
    double total = 0;
};

TEST(EngineTest, MakesItsRootInTheFirstFrameAndStandsStillWhileStopped) {
    int roots = 0;
    Engine engine(
        [&] {
            ++roots;
            return std::make_shared<Sprite>();
        },
        {0, 0, 10, 10});
    int touches = 0;
    engine.stage().onTouch().add([&] { ++touches; });
    Stopwatch watch;
    engine.juggler().add(watch);
    engine.juggler().add(watch);
    // The temporary dies at the end of this statement, so the juggler must let go of it before the
    // first frame.
    engine.juggler().add(*std::make_unique<Stopwatch>());

    engine.start();
    EXPECT_EQ(roots, 0);
    engine.advanceTime(1);
    engine.stop(true);
    engine.advanceTime(10);
    engine.touch(TouchPhase::began, {});
    engine.start();
    engine.advanceTime(100);
    engine.juggler().remove(watch);
    engine.advanceTime(1000);

    EXPECT_EQ(roots, 1);
    EXPECT_EQ(engine.root()->parent(), &engine.stage());
    // Only the seconds 1 and 100 count: the 10 pass while stopped and the 1000 after the removal.
    // Had the second add counted, the total would be 202.
    EXPECT_EQ(watch.total, 101);
    EXPECT_EQ(touches, 0);
}

}  // namespace
}  // namespace gpu
