/*
 * Drives a game through pause, countdown and resume, and checks that the world stands still until
 * the countdown is over. The fixture's constructor launches into a game, so each test begins
 * before the first flap and either flies on or stays there. Between counted frames the tests read
 * the game state, the countdown's digit and the overlay's nodes.
 */
#include <algorithm>

#include "Journey.h"
#include "platform/host/Application.h"

namespace test {
namespace {

namespace KeyCode = platform::KeyCode;
using platform::Value;

class PauseTest : public Journey {
protected:
    PauseTest() { launchToGame(); }

    bool paused() { return gameState()["paused"].asBool(); }
    // Empty when no digit is on the screen; a node without text throws from value() instead of
    // passing for that.
    std::string digit() {
        const auto node = device->find("numericCount");
        return node ? node->text.value() : "";
    }
    // Found by its picture: an empty cloud reads as a missing number.
    bool showsCloud() {
        return std::ranges::any_of(device->tree(), [](const drive::Node& node) {
            return node.picture == "countdown_cloud";
        });
    }
};

TEST_F(PauseTest, FreezesTheFlightUntilTheCountdownEnds) {
    flyTo(1);
    device->setCollisions(false);
    const Value bird = gameState()["bird"];
    device->tap("btnPauseHitArea");
    run(30);
    EXPECT_TRUE(paused());
    EXPECT_EQ(digit(), "");
    EXPECT_FALSE(showsCloud());

    device->tap("btnResume");
    // A digit is read at its 2nd and 59th frame and its pass ends on the 60th, so the countdown
    // takes 180 frames and the game must run by the 181st.
    for (const char* expected : {"3", "2", "1"}) {
        run(2);
        EXPECT_EQ(digit(), expected);
        EXPECT_TRUE(showsCloud());
        // Nothing reaches the bird, the overlay's buttons or the countdown.
        device->key(KeyCode::LEFT);
        pressBack();
        device->tap("statePauseGpu/btnMenuHitArea");
        run(57);
        EXPECT_EQ(digit(), expected);
        EXPECT_EQ(gameState()["bird"], bird);
        run(1);
    }
    run(1);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(isShown("statePauseGpu"));
    device->key(KeyCode::LEFT);
    EXPECT_EQ(gameState()["bird"]["vy"], -11.22);
}

TEST_F(PauseTest, BeforeTheFirstFlapTheBackKeyPausesAndTheButtonFlaps) {
    device->deactivate();
    device->activate();
    run(10);
    EXPECT_FALSE(paused());

    pressBack();
    EXPECT_TRUE(paused());
    EXPECT_EQ(digit(), "");
    device->key(KeyCode::BACKSPACE);
    EXPECT_EQ(digit(), "3");
    stepUntilGone("statePauseGpu");
    EXPECT_EQ(gameState()["started"], false);

    // The game has still not started, so a tap here counts as a flap to the left, hence the
    // negative vx.
    device->tap("btnPauseHitArea");
    EXPECT_FALSE(paused());
    EXPECT_LT(gameState()["bird"]["vx"].asNumber(), 0);
}

TEST_F(PauseTest, LeavingTheAppPausesAndCancelsACountdown) {
    flyTo(1);
    device->deactivate();
    device->activate();
    run(30);
    ASSERT_TRUE(paused());

    device->tap("btnResume");
    // Two whole digits and 10 frames of the third. The 300 frames after the return outlast a full
    // countdown, so one that had merely been held up would have ended the pause.
    run(130);
    device->deactivate();
    device->activate();
    run(300);
    EXPECT_TRUE(paused());
    EXPECT_EQ(digit(), "");
    EXPECT_FALSE(showsCloud());
    EXPECT_EQ(device->node("btnResume").alpha, 1);
    EXPECT_TRUE(device->node("btnResume").touchable);

    pressBack();
    EXPECT_EQ(digit(), "3");
}

TEST_F(PauseTest, MenuAbandonsTheGameAndTheNextOneIsAsFastAsEver) {
    run(30);
    // Compared with the next game's count at the end: a function left over from the abandoned game
    // would raise it.
    const int inAGame = frameFunctions();
    flyTo(2);
    pressBack();
    device->tap("statePauseGpu/btnMenuHitArea");
    run(30);
    EXPECT_FALSE(isShown("statePauseGpu"));
    EXPECT_FALSE(isShown("stateGameGpu/numericScore"));
    EXPECT_EQ(gameState()["worldY"], 0);
    EXPECT_TRUE(gameState()["monsters"].elements().empty());
    EXPECT_EQ(device->state()["save"]["KEY_COINS"].asInt(), 0);

    startGame();
    run(30);
    EXPECT_FALSE(paused());
    EXPECT_EQ(frameFunctions(), inAGame);
}

}  // namespace
}  // namespace test
