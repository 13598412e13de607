/*
 * Drives two list-scrolling behaviours with simulated fingers and frames, one on the GPU stage and
 * one on the classic stage. A press drags a layer, and a release either counts as a tap on an item
 * or lets the layer glide to its resting place. The fixtures collect the callbacks in order, so a
 * test can check both where the layer ends and what was reported. Positions are y offsets, so
 * scrolling down a list makes them negative.
 */
#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "platform/classic/Shape.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Quad.h"
#include "platform/host/Clock.h"
#include "support/TestRun.h"
#include "zel/SlideSelectBehavior2.h"
#include "zel/gpu/util/GpuSlideSelectBehavior.h"

namespace zel {
namespace {

using gpu::TouchPhase;
using testing::ElementsAre;

// Ten untouchable rows of 50 that scroll between -300 and 0.
class GpuSlide : public testing::Test {
protected:
    GpuSlide() {
        engine.start();
        for (int i = 0; i < 10; ++i) {
            const auto row = layer->emplaceChild<gpu::Quad>(100, 50);
            row->setY(50 * i);
            row->setName(platform::concat("row", i));
            row->setTouchable(false);
        }
        slide.init(
            area, layer->children(), layer, 50, -300, 0,
            [this](const GpuSlideSelectBehavior::Tap& tap) {
                // A tap can arrive without an item, in which case the name of the behaviour stands
                // in for it.
                heard.push_back(tap.item ? tap.item->name() : tap.behavior.name);
            },
            [this] { ++moves; }, [this] { heard.push_back("over"); });
        slide.name = "list";
        slide.onMouseUpSignal.add([this] { heard.push_back("up"); });
        // Registering twice must not double the callbacks, and the exact lists of heard events
        // would show it if it did.
        slide.addEventListeners().addEventListeners();
    }

    // Clock and engine have to advance together, so that the length of a press and the movement of
    // a glide agree.
    void frame(double seconds) {
        platform::Clock::i().advance(seconds);
        engine.advanceTime(seconds);
    }

    // Presses at the first position and moves through the others, one a frame.
    void drag(const std::vector<double>& path) {
        engine.touch(TouchPhase::began, {10, path.front()});
        // The first position is sent again as a move, so even a path of one point gets a move and
        // a frame without any travel.
        for (const double y : path) {
            finger = {10, y};
            engine.touch(TouchPhase::moved, finger);
            frame(0.01);
        }
    }

    void release() { engine.touch(TouchPhase::ended, finger); }

    test::TestRun run;
    gpu::Engine engine{{}, {0, 0, 200, 400}};
    gpu::SpritePtr layer = engine.stage().emplaceChild<gpu::Sprite>();
    gpu::QuadPtr area = engine.stage().emplaceChild<gpu::Quad>(200, 400);
    GpuSlideSelectBehavior slide{"y"};
    platform::Point finger;
    std::vector<std::string> heard;
    int moves = 0;
};

TEST_F(GpuSlide, TheLayerFollowsHalfWayWithResistanceBeyondALimit) {
    drag({200, 197, 197});
    // Half of -3 comes out as the whole number -1. The third frame brings no finger movement and
    // so no further step, which is why moves stays at 1.
    EXPECT_EQ(layer->y(), -1);
    EXPECT_EQ(moves, 1);
    release();
    frame(0.3);

    drag({200, 220, 270});
    EXPECT_EQ(layer->y(), 25) << "half-way from 10 to 20 + 0.4 * 50";
    EXPECT_EQ(slide.moveAccmulated, 70);
    release();
    frame(0.075);
    // The glide starts slowly: after 0.075 seconds it has covered an eighth of the way from 25 to
    // 0. Unlike a drag, it passes through fractions.
    EXPECT_DOUBLE_EQ(layer->y(), 25 * 0.875);
    frame(0.3);
    EXPECT_EQ(layer->y(), 0);
}

TEST_F(GpuSlide, AReleaseSnapsInTheDirectionOfTheLastStepWithinTheLimits) {
    struct Case {
        std::vector<double> path;
        bool snap;
        double end;
    };
    // The end is worked out from the finger's travel, not from the lagging layer. Travel of -130
    // ends at -150 after a step down, at -100 when the last step went up, and at -130 with
    // snapping off. Travel of -380 stops at the limit of -300.
    for (const Case& c : {Case{{390, 260}, true, -150}, Case{{390, 250, 260}, true, -100},
                          Case{{390, 10}, true, -300}, Case{{390, 260}, false, -130}}) {
        heard.clear();
        slide.setPosition(0);
        slide.useSelectBehavior = c.snap;
        drag(c.path);
        release();
        frame(0.3);
        EXPECT_EQ(layer->y(), c.end);
        EXPECT_THAT(heard, ElementsAre("up", "over"));
    }
    // The last case left the layer at -130, and 130 / 50 = 2.6 gives row 3.
    EXPECT_EQ(slide.getHeadIndex(), 3);
}

TEST_F(GpuSlide, OnlyAShortStillPressOnAVisibleItemIsATap) {
    struct Case {
        double travel;
        double seconds;
        bool visible;
        const char* first;
    };
    // Row 2 spans 100 to 150 and so contains the press at 140. Travel of 47 still counts as a tap
    // and 48 does not. A tap on an item takes the place of the mouse-up signal, so just one of the
    // two is heard before the glide ends.
    for (const Case& c :
         {Case{0, 0.2, true, "row2"}, Case{-47, 0.2, true, "row2"}, Case{-48, 0.2, true, "up"},
          Case{0, 1, true, "up"}, Case{0, 0.2, false, "up"}}) {
        heard.clear();
        slide.setPosition(0);
        layer->getChildAt(2)->setVisible(c.visible);
        drag({140, 140 + c.travel});
        frame(c.seconds);
        release();
        frame(0.3);
        EXPECT_THAT(heard, ElementsAre(c.first, "over")) << c.travel;
        EXPECT_EQ(layer->y(), c.travel == -48 ? -50 : 0);
    }
}

TEST_F(GpuSlide, AHeldPressCanTapEarlyAndAListWithoutItemsStillSnaps) {
    slide.checkLongMouseDownForClick = true;
    drag({10});
    frame(0.2);
    // The tap is reported while the finger is still down, and the release that follows must not
    // report it again.
    EXPECT_THAT(heard, ElementsAre("row0"));
    release();

    slide.displays.reset();
    drag({10});
    release();
    // Without items the tap carries none, and here the mouse-up signal follows it.
    EXPECT_THAT(heard, ElementsAre("row0", "list", "up"));
}

TEST_F(GpuSlide, RemovingTheListenersCompletesAGlideAndReleasesAPress) {
    slide.setPosition(-999, 0.5);
    slide.removeEventListeners();
    // The target was held to the lower limit, and removal jumps there at once instead of waiting
    // out the 0.5 seconds.
    EXPECT_EQ(layer->y(), -300);
    EXPECT_THAT(heard, ElementsAre("over"));

    slide.addEventListeners();
    drag({100, 220});
    slide.removeEventListeners();
    frame(1);
    // The finger's 120 moves the target from -300 to -180 and the layer half-way, to -240. Frames
    // no longer reach the behaviour after removal.
    EXPECT_EQ(layer->y(), -240);
    // With false the engine's frames still do not drive the glide. It waits for a direct
    // advanceTime and then snaps upwards from -180 to -150.
    slide.addEventListeners(false);
    frame(1);
    EXPECT_EQ(layer->y(), -240);
    slide.advanceTime(0.3);
    EXPECT_EQ(layer->y(), -150);
}

TEST_F(GpuSlide, ADisabledBehaviourReleasesItsPressAndStillStopsTouches) {
    engine.stage().onTouch().add([this] { heard.push_back("stage"); });
    drag({10});
    slide.setEnabled(false);
    release();
    drag({300, 100});
    frame(0.3);
    // Disabling ends a short, still press, so it counts as a tap on row0. The later drag moves
    // nothing, yet its touches do not get through to the stage listener either.
    EXPECT_THAT(heard, ElementsAre("row0", "over"));
    EXPECT_EQ(layer->y(), 0);
}

// One round item, 100 across, under a 200 by 200 touch area.
class ClassicSlide : public testing::Test {
protected:
    ClassicSlide() {
        layer->emplaceChild<classic::Shape>()->graphics.beginFill(0).drawCircle(50, 50, 50);
        area->graphics.beginFill(0).drawRect(0, 0, 200, 200);
        slide.init(
            area, layer->children(), layer, 100, -300, 0, [this] { ++taps; }, nullptr);
        slide.addEventListeners();
    }

    test::TestRun run;
    classic::StageInput& input = classic::Stage::i().input;
    classic::SpritePtr layer = classic::Stage::i().emplaceChild<classic::Sprite>();
    classic::SpritePtr area = classic::Stage::i().emplaceChild<classic::Sprite>();
    SlideSelectBehavior2 slide{"mouseY", "y"};
    int taps = 0;
};

TEST_F(ClassicSlide, LeavingTheAreaReleasesAndALongFrameGlidesOnlyAStep) {
    input.pointerDown({150, 150});
    input.pointerMove({150, 70});
    run.step();
    EXPECT_EQ(layer->y(), -40);
    // The finger leaves the 200 wide area sideways without being lifted, and that alone starts the
    // glide from -40 towards -100.
    input.pointerMove({250, 70});
    run.step(3, 0.2);
    // Frames adding up to 0.6 seconds have brought the glide just half-way, because a long frame
    // counts for no more than one step.
    EXPECT_NEAR(layer->y(), -70, 1e-9);
    run.step(4, 0.2);
    EXPECT_EQ(layer->y(), -100);
}

TEST_F(ClassicSlide, TheShapeFlagDecidesWhetherACornerIsHit) {
    for (const bool byShape : {false, true}) {
        slide.clickHitTestShapeFlag = byShape;
        input.pointerDown({5, 5});
        input.pointerUp({5, 5});
        // The corner lies inside the item's bounds but about 64 from the circle's centre, beyond
        // its radius of 50. The first round therefore taps and the second adds nothing.
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(ClassicSlide, ATapListenerMayRemoveTheListeners) {
    slide.onClick = [this] { slide.removeEventListeners(); };
    input.pointerDown({50, 60});
    input.pointerMove({50, 40});
    run.step();
    input.pointerUp({50, 40});
    run.step(30);
    // The layer rests at half of the finger's -20 while no listeners are attached. The glide back
    // to 0 is kept and runs once they return.
    EXPECT_EQ(layer->y(), -10);
    slide.addEventListeners();
    run.step(30);
    EXPECT_EQ(layer->y(), 0);
}

}  // namespace
}  // namespace zel
