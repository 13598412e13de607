/*
 * Drives whole games through the test device and checks how they end, what the end saves and
 * reports, and what a restart puts back. Journey's helpers fly the bird to a score and then into a
 * monster or down past the edge; the checks read the game's state, the save and the drawn nodes.
 * Many checks depend on the exact frame, so the number of frames run between an input and its
 * check is part of the test. Saves are preset before the launch that reads them.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "fw/catalogue/MonsterResourceGpu.h"
#include "fw/play/StateGameGpu.h"

namespace test {
namespace {

namespace KeyCode = platform::KeyCode;
using flitwen::Disk;
using flitwen::G;
using platform::Value;
using testing::ElementsAre;

class GameEndTest : public Journey {
protected:
    Value save(std::string_view key) { return device->state()["save"][key]; }
    bool over() { return gameState()["over"].asBool(); }
};

TEST_F(GameEndTest, AHitEndsTheGameOnceCountsUpAndRestarts) {
    // With no double coin in stock, and the refill clock set to now so that none comes in, the
    // coins must rise by exactly the score: 100 + score at the end.
    presetSave([](Disk& disk) {
        disk.setCoins(100);
        disk.setDoubleCoinCur(0);
        disk.setDoubleCoinLastTime(drive::DeviceOptions().now);
    });
    launchToGame();
    // Empties the reports of the launch, so that ElementsAre below proves that this game reported
    // its end once.
    takeReports();
    // Taken before the first flap: the whole bird value, position and rotation included, must come
    // back after the restart.
    const Value perch = gameState()["bird"];
    flyTo(3);
    ASSERT_TRUE(flyIntoAMonster());
    const int score = gameState()["score"].asInt();
    EXPECT_EQ(gameState()["bird"]["vx"], 0);
    EXPECT_TRUE(isSounding("SOUND_HIT"));
    EXPECT_TRUE(isSounding("SOUND_HIT_DUCK_SCREAM"));

    run(1);
    EXPECT_EQ(gameState()["bird"]["rotation"], platform::PI / 2);
    const platform::Point flash = device->node("obstacleHitEffect").rect.center();
    // Counts just the hit picture within 20 units of the flash, so the struck monster must wear it
    // where the hit took place; monsters further away do not matter.
    EXPECT_EQ(std::ranges::count_if(device->tree(),
                                    [&](const drive::Node& node) {
                                        const platform::Point center = node.rect.center();
                                        return node.picture == "monster_2" &&
                                               std::hypot(center.x - flash.x, center.y - flash.y) <
                                                   20;
                                    }),
              1);
    // The game is over, so steering must no longer give the bird any sideways speed.
    device->key(KeyCode::LEFT);
    EXPECT_EQ(gameState()["bird"]["vx"], 0);

    stepUntilShown("ghost");
    EXPECT_NEAR(device->node("ghost").rect.center().x, gameState()["bird"]["x"].asNumber(), 1e-6);
    stepUntilGone("ghost");
    run(120);
    EXPECT_FALSE(isShown("ghost"));
    EXPECT_FALSE(isShown("obstacleHitEffect"));
    EXPECT_EQ(device->node("layerObstacles").alpha, 0);
    EXPECT_EQ(textAt("stateGameOverGpu/numericScore"), std::to_string(score));
    // The report carries the raw score, while the label, the coins and the best score go by the
    // shown score.
    EXPECT_THAT(takeReports(),
                ElementsAre(platform::concat("gameOver ", gameState()["rawScore"].asInt())));
    EXPECT_EQ(saveOnDisk()["KEY_COINS"], 100 + score);
    EXPECT_EQ(saveOnDisk()["KEY_BEST_SCORE"], score);

    device->tap("stateGameOverGpu/btnStart");
    run(1);
    const Value again = gameState();
    EXPECT_EQ(again["started"], false);
    EXPECT_EQ(again["over"], false);
    EXPECT_EQ(again["score"], 0);
    EXPECT_EQ(again["worldY"], 0);
    EXPECT_EQ(again["bird"], perch);
    EXPECT_EQ(device->node("layerObstacles").alpha, 1);
    EXPECT_TRUE(isShown("btnPause"));
}

TEST_F(GameEndTest, AFallEndsItABirdsHeightBelowTheEdgeWithoutAFlash) {
    presetSave([](Disk& disk) { disk.setBestScore(9); });
    launchToGame();
    flyTo(2);
    fall();
    const Value end = gameState();
    // The bird's y is relative to the scrolled world, so worldY is added before the edge at 1136
    // is taken off. The second bound steps back by one frame's fall: with vy 10 and the bird 60
    // below, the frame before had it at 50, not yet past 56. So the game ends on the first frame
    // beyond the limit.
    const double below = end["bird"]["y"].asNumber() + end["worldY"].asNumber() - 1136;
    EXPECT_GT(below, 56);
    EXPECT_LE(below - end["bird"]["vy"].asNumber(), 56);
    // Two points do not beat the preset 9, which must stay.
    EXPECT_EQ(save("KEY_BEST_SCORE"), 9);

    run(20);
    EXPECT_FALSE(isShown("obstacleHitEffect"));
    EXPECT_TRUE(isShown("ghost"));
    EXPECT_TRUE(isSounding("SOUND_GHOST"));
}

TEST_F(GameEndTest, AHitDeadOnAMonstersCentreShakesItInPlace) {
    launchToGame();
    flitwen::StateGameGpu& play = *G::i().stateGameGpu;
    gpu::Image& monster = *play.monsters.visibles()[0];
    const platform::Rect place = monster.bounds();
    // With both centres equal, the distance between bird and monster is zero and gives the shake
    // no direction. Dividing by it would yield NaN, which equals nothing, so the comparison of the
    // bounds would fail.
    play.flight.bird->setPosition(place.center().x, place.center().y);
    run(30);
    EXPECT_TRUE(over());
    EXPECT_EQ(monster.bounds(), place);
}

TEST_F(GameEndTest, ARestartRightAfterAHitLeavesNothingOfTheOldGame) {
    launchToGame();
    ASSERT_TRUE(flyIntoAMonster());
    // Gives all visible monsters the hit texture, not just the struck one, so whichever of them
    // the new game uses again must have had its picture put back.
    for (const gpu::ImagePtr& monster : G::i().stateGameGpu->monsters.visibles()) {
        monster->setTexture(G::i().monsterResourceGpu->bdHit);
    }
    device->key(KeyCode::SPACE);
    // Read before any frame of the new game has run, as the places from which a leftover shake
    // would move the monsters.
    const Value fresh = gameState()["monsters"];
    run(2);
    EXPECT_FALSE(isShown("obstacleHitEffect"));
    EXPECT_EQ(std::ranges::count(device->tree(), std::optional<std::string>("monster_2"),
                                 &drive::Node::picture),
              0);
    flyTo(0);
    run(20);
    EXPECT_EQ(gameState()["monsters"], fresh) << "the shake must let go of its monster";
    // Playing on gives the old game's delayed ending time to show itself: it must neither fade the
    // score nor bring up the game-over screen.
    flyTo(3);
    EXPECT_EQ(device->node("stateGameGpu/numericScore").alpha, 1);
    EXPECT_FALSE(isShown("stateGameOverGpu"));
}

TEST_F(GameEndTest, ARestartRightAfterAFallSilencesTheGhost) {
    launchToGame();
    flyTo(1);
    fall();
    pass(0.3);
    ASSERT_TRUE(isShown("ghost"));
    ASSERT_TRUE(isSounding("SOUND_GHOST"));
    device->key(KeyCode::SPACE);
    run(1);
    EXPECT_FALSE(isSounding("SOUND_GHOST"));
    // Looks after each frame, because a ghost that came back for a moment would be missed by one
    // check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        run(1);
        ASSERT_FALSE(isShown("ghost")) << frame;
    }
}

TEST_F(GameEndTest, TheBirdPerchesAsBeforeAfterAGameThatTurnedIt) {
    // The coins are there to buy the bird in the second half.
    presetSave([](Disk& disk) { disk.setCoins(250); });
    launchToGame();
    const double perch = gameState()["bird"]["y"].asNumber();
    playGame(1);
    // Guards the test's premise: unless the game left the bird turned, an equal perch would prove
    // nothing about undoing the turn.
    ASSERT_EQ(gameState()["bird"]["rotation"], platform::PI / 2);
    tapAndWait("stateGameOverGpu/btnMenuHitArea");
    EXPECT_EQ(gameState()["bird"]["y"].asNumber(), perch) << "behind the menu";

    startGame();
    playGame(1);
    tapAndWait("stateGameOverGpu/btnShop");
    device->tap("Bird_OrangeEagle");
    tapAndWait("stateShopGpu/btnBackHitArea");
    device->tap("stateGameOverGpu/btnStart");
    EXPECT_EQ(gameState()["bird"]["y"].asNumber(), perch) << "with a bird bought after the game";
}

TEST_F(GameEndTest, SpaceRestartsFromTheGameOverScreenOnly) {
    launchToGame();
    playGame(1);
    // No frame runs between the key and the check: the restart takes effect within the key press
    // itself.
    device->key(KeyCode::SPACE);
    EXPECT_FALSE(over());
    run(1);

    playGame(1);
    device->tap("stateGameOverGpu/btnShop");
    run(30);
    device->key(KeyCode::SPACE);
    EXPECT_TRUE(over()) << "behind the shop";

    pressBack();
    run(30);
    device->tap("stateGameOverGpu/btnMenuHitArea");
    // Pressed straight after the tap, with no frame between, while the game-over screen is only
    // beginning to give way to the menu.
    device->key(KeyCode::SPACE);
    EXPECT_TRUE(over()) << "behind the menu, as it fades in";
    EXPECT_TRUE(gameState()["monsters"].elements().empty());

    // The menu takes no touch until it has faded in, so the tap on its button has to wait.
    run(30);
    device->tap("stateMainGpu/btnScore");
    run(30);
    device->key(KeyCode::SPACE);
    EXPECT_TRUE(over()) << "behind the scores";
}

// Three points give 6 coins when a double coin was spent and 3 when the stock was empty. Going
// from 5 to 4 starts the refill clock anew, while going from 1 to 0 leaves the clock that is
// already running.
TEST_F(GameEndTest, ADoubleCoinIsSpentAtTheFirstFlapAndDoublesTheCoins) {
    struct Case {
        int stock, left, coins;
        bool startsRefill;
    };
    // Lies well before the device's time, so a clock set anew at the flap shows as a strictly
    // greater value.
    const double earlier = options.now - 1000;
    for (const Case& c : {Case{5, 4, 6, true}, Case{1, 0, 6, false}, Case{0, 0, 3, false}}) {
        SCOPED_TRACE(c.stock);
        presetSave([&](Disk& disk) {
            disk.setCoins(0);
            disk.setDoubleCoinCur(c.stock);
            disk.setDoubleCoinLastTime(earlier);
        });
        launchToGame();
        EXPECT_EQ(textAt("stateGameGpu/numericDoubleCoin"), "*" + std::to_string(c.stock));

        // Zero points, but the flight begins: the double coin is spent here, before the game has
        // earned anything.
        flyTo(0);
        EXPECT_EQ(save(Disk::KEY_DOUBLE_COIN_CUR), c.left);
        EXPECT_EQ(save(Disk::KEY_DOUBLE_COIN_LAST_TIME).asNumber() > earlier, c.startsRefill);
        EXPECT_EQ(isShown("bmpDoubleCoin"), c.stock > 0);

        playGame(3);
        EXPECT_EQ(save("KEY_COINS"), c.coins);
        // The best score is never doubled, whatever happens to the coins.
        EXPECT_EQ(save("KEY_BEST_SCORE"), 3);
    }
}

TEST_F(GameEndTest, TheStockRefillsWhileTheBirdWaits) {
    presetSave([&](Disk& disk) {
        disk.setDoubleCoinCur(1);
        disk.setDoubleCoinLastTime(options.now);
    });
    launchToGame();
    // No key or touch comes before this, so the stock and its label must follow the clock without
    // a game having begun.
    device->step(2, 301);
    EXPECT_EQ(textAt("stateGameGpu/numericDoubleCoin"), "*2");
}

TEST_F(GameEndTest, ReportsANewBestAndEveryFifthGameAsMoments) {
    launchToGame();
    // Held by reference, since the list fills while the games below are played.
    const auto& moments = recordMoments();

    // The first 2 beats the best of a fresh save; the second only equals it and the ones fall
    // short, so a single high-score moment is due. The fifth game then adds the one for playing.
    for (const int lines : {2, 2, 1, 1, 1}) {
        playGame(lines);
        device->key(KeyCode::SPACE);
        run(1);
    }
    EXPECT_THAT(moments, ElementsAre("Beating High Score", "For Playing"));
}

}  // namespace
}  // namespace test
