/*
 * Feeds touches, typing and keys straight into the stage's input and checks who hears them. The
 * returned bool says whether the display list took the input; false leaves it to the game.
 * Listeners write into `heard`, so the tests can check the order of events as well as their
 * number.
 */
#include <gmock/gmock.h>

#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"
#include "platform/classic/TextField.h"
#include "platform/host/Application.h"
#include "support/TestRun.h"

namespace classic {
namespace {

namespace KeyCode = platform::KeyCode;
using testing::ElementsAre;

class ClassicInput : public testing::Test {
protected:
    // A sprite with a 10 by 10 picture.
    static SpritePtr addButton(Sprite& parent, double x) {
        auto button = parent.emplaceChild<Sprite>();
        button->emplaceChild<Bitmap>(std::make_shared<platform::BitmapData>(10, 10));
        button->setX(x);
        return button;
    }

    // The listener keeps `this` and the bare text pointer, so the fixture must outlive the event
    // and `what` should be a literal.
    template <class Event>
    void note(Event& event, const char* what) {
        event.add([this, what] { heard.emplace_back(what); });
    }

    // Uses & rather than &&, so that the release is sent even when the press was not taken. The
    // result is true only if both were.
    bool tap(double x, double y) { return input.pointerDown({x, y}) & input.pointerUp({x, y}); }

    test::TestRun run;
    Stage& stage = Stage::i();
    StageInput& input = stage.input;
    std::vector<std::string> heard;
};

TEST_F(ClassicInput, OnlyWhatShowsAndTakesTheMouseKeepsATouchFromTheGame) {
    const auto root = stage.emplaceChild<Sprite>();
    root->setScale(2);
    const auto below = addButton(*root, 0);
    const auto above = addButton(*root, 0);
    const auto targetAt = [this](double x) { return stage.mouseTargetAt({x, 5}); };

    // At a scale of 2 the buttons cover 0 to 20 on the stage, so 19 hits and 21 misses.
    EXPECT_EQ(targetAt(19), above.get());
    EXPECT_FALSE(tap(21, 5));
    above->mouseEnabled = false;
    EXPECT_EQ(targetAt(19), below.get());

    // The area sits at 50 inside the scaled root, which is 100 to 120 on the stage. It replaces
    // the button's own picture for hits, so 19 now misses, and it works while hidden.
    below->hitArea = addButton(*root, 50);
    below->hitArea->setVisible(false);
    EXPECT_EQ(targetAt(19), nullptr);
    EXPECT_EQ(targetAt(105), below.get());

    // Without mouse children, a hit on a child counts for the container itself.
    root->mouseChildren = false;
    EXPECT_EQ(targetAt(19), root.get());
    EXPECT_TRUE(tap(19, 5));
    // The last touch at 19 is given in the root's own coordinates: 19 / 2 = 9.5.
    EXPECT_EQ(root->mouseX(), 9.5);
    root->setVisible(false);
    EXPECT_FALSE(tap(19, 5));
}

TEST_F(ClassicInput, APressStaysWithTheSideThatGotItsStart) {
    const auto button = addButton(stage, 0);
    note(button->onMouseDown, "down");
    note(button->onMouseMove, "move");
    note(button->onMouseOut, "out");
    note(button->onMouseUp, "up");
    note(button->onClick, "click");

    // This press starts beside the button, so the game keeps it to the end, and passing over the
    // button raises no event.
    EXPECT_FALSE(input.pointerDown({50, 5}));
    EXPECT_FALSE(input.pointerMove({5, 5}));
    EXPECT_FALSE(input.pointerUp({5, 5}));
    EXPECT_THAT(heard, ElementsAre());

    EXPECT_TRUE(input.pointerDown({5, 5}));
    EXPECT_TRUE(input.pointerMove({6, 5}));
    EXPECT_TRUE(input.pointerMove({50, 5}));
    // The release beside the button is still taken from the game, but the button hears neither
    // "up" nor "click". Just the tap that follows gives it both.
    EXPECT_TRUE(input.pointerUp({50, 5}));
    tap(5, 5);
    EXPECT_THAT(heard, ElementsAre("down", "move", "out", "down", "up", "click"));
}

TEST_F(ClassicInput, EventsBubbleUntilStoppedAndListenersMayDestroyTheTree) {
    // Raw pointers are kept on purpose: the stage holds the only owner, so removing the panel
    // really destroys it during its own event.
    Sprite* panel = stage.emplaceChild<Sprite>().get();
    Sprite* button = addButton(*panel, 0).get();
    // This stops the later listener on the button as well as the panel above it.
    button->onMouseDown.add([](MouseEvent& event) { event.stopImmediatePropagation(); });
    note(button->onMouseDown, "later listener");
    note(panel->onMouseDown, "panel down");
    panel->onMouseUp.add([=](MouseEvent& event) {
        EXPECT_EQ(event.target, button);
        EXPECT_EQ(event.currentTarget, panel);
        panel->removeFromParent();
    });
    note(stage.onMouseUp, "stage up");

    EXPECT_TRUE(tap(5, 5));
    // The stage still hears the release, although the panel and the button were destroyed on the
    // way up to it.
    EXPECT_THAT(heard, ElementsAre("stage up"));
}

TEST_F(ClassicInput, ASubtreeHearsOfTheStageOnceAndMayLeaveItAtOnce) {
    auto entry = std::make_shared<Sprite>();
    const auto child = entry->emplaceChild<Sprite>();
    note(child->onAddedToStage, "added");
    note(child->onRemovedFromStage, "removed");
    stage.addChild(entry);
    EXPECT_EQ(child->stage(), &stage);
    entry->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("added", "removed"));

    // The entry takes itself off again in its own event, before the child is told. The child hears
    // neither event, and the count stays at 2. Since `entry` is moved into the stage, this also
    // removes the last owner.
    entry->onAddedToStage.add([self = entry.get()] { self->removeFromParent(); });
    stage.addChild(std::move(entry));
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ClassicInput, AnInputFieldTakesTypingWithinItsLimitsUntilItLosesTheFocus) {
    const auto field = stage.emplaceChild<TextField>();
    field->editable = true;
    field->restrict = "0-9.";
    field->maxChars = 4;
    field->setText("5");
    note(field->onFocusOut, "out");
    EXPECT_FALSE(input.textInput("1"));

    tap(90, 50);
    // The tap puts the caret after the "5". The letter and the minus are not in the permitted set,
    // and the limit of four characters cuts off "34", which leaves "51.2".
    EXPECT_TRUE(input.textInput("1a-.234"));
    EXPECT_EQ(field->text(), "51.2");

    field->restrict.clear();
    field->maxChars = 0;
    // The caret goes to the start. Delete takes the "5", Right steps over the "1", and Backspace
    // removes the emoji as a whole, although it is two units long in UTF-16.
    tap(0, 5);
    input.keyDown(KeyCode::DELETE);
    input.keyDown(KeyCode::RIGHT);
    input.textInput("한😀");
    EXPECT_TRUE(input.keyDown(KeyCode::BACKSPACE));
    EXPECT_EQ(field->text(), "1한.2");

    // A tap elsewhere ends the focus, as do both Enter keys and hiding the field. That makes the
    // four "out" events.
    EXPECT_FALSE(tap(200, 200));
    for (const int enter : {KeyCode::ENTER, KeyCode::NUMPAD_ENTER}) {
        tap(5, 5);
        EXPECT_TRUE(input.keyDown(enter));
    }
    tap(5, 5);
    field->setVisible(false);
    EXPECT_FALSE(input.keyDown(KeyCode::BACKSPACE));
    EXPECT_THAT(heard, ElementsAre("out", "out", "out", "out"));
    EXPECT_EQ(field->text(), "1한.2");
}

TEST_F(ClassicInput, TheTopmostVisibleOverlaySwallowsKeys) {
    const auto lower = stage.emplaceChild<Sprite>();
    const auto upper = stage.emplaceChild<Sprite>();
    lower->swallowsKeys = upper->swallowsKeys = true;
    note(lower->onKeyDown, "lower");
    note(upper->onKeyDown, "upper");

    // The lower overlay hears nothing while the upper one shows, and each key counts as taken.
    // Once no visible overlay is left, the key goes to the game.
    EXPECT_TRUE(input.keyDown(KeyCode::BACK));
    upper->setVisible(false);
    EXPECT_TRUE(input.keyDown(KeyCode::BACK));
    lower->removeFromParent();
    EXPECT_FALSE(input.keyDown(KeyCode::BACK));
    EXPECT_THAT(heard, ElementsAre("upper", "lower"));
}

}  // namespace
}  // namespace classic
