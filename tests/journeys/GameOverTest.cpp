/*
 * Checks the game-over screen by itself: its timed count-up, its buttons, the share row, the
 * update offer and its second use as the leaderboard opened from the main menu. Instead of
 * playing, a test calls endGame() with the result it wants, lets seconds pass and reads the
 * screen's parts through member() and shows(). Within a test, the games share one launch, so best
 * score, coins and marks carry over from one endGame() to the next, and the expected totals build
 * on each other.
 */
#include <gmock/gmock.h>

#include "ScoresJourney.h"
#include "app/Disk.h"
#include "app/Sharing.h"
#include "app/VersionChecker.h"
#include "platform/extensions/SocialSharingStandIn.h"
#include "servers/LocalServer.h"

namespace test {
namespace {

class GameOverTest : public ScoresJourney {
protected:
    void SetUp() override { launchWith(offline); }

    // Score, best, coins and total.
    std::string numbers() {
        // The coin labels bring their own @: 37 points on top of 100 coins read "37 37 @37 @137".
        return platform::concat(*member("numericScore").text, ' ', *member("numericBestScore").text,
                                ' ', *member("numericCoin").text, ' ',
                                *member("numericTotalCoin").text);
    }
};

TEST_F(GameOverTest, CountsUpPastTheOldBestAndThenDoublesTheCoins) {
    g().disk->setBestScore(20);
    g().disk->setCoins(100);
    endGame({.score = 37, .doubleCoin = true});
    pass(0.2);
    EXPECT_FALSE(shows("msgGameOver"));

    // The count starts a frame or two after 0.75 s and takes 0.03 s a point.
    pass(0.9);
    // At 1.1 s the count has run for 0.35 s less a frame or two, which at 0.03 s a point makes 10
    // or 11. The best stays at 20 until the count passes it.
    EXPECT_THAT(numbers(), testing::AnyOf("10 20 @10 @110", "11 20 @11 @111"));
    EXPECT_FALSE(shows("msgNew"));
    pass(0.85);
    // 37 points end at about 1.86 s, so by 1.95 s the count is complete but the doubling has not
    // yet come.
    EXPECT_EQ(numbers(), "37 37 @37 @137");
    EXPECT_TRUE(shows("msgNew"));
    EXPECT_FALSE(shows("msgDoubleCoin"));
    pass(1);
    // Doubling adds the 37 coins a second time, to the game's coins and to the total, but leaves
    // score and best alone.
    EXPECT_EQ(numbers(), "37 37 @74 @174");
    EXPECT_EQ(member("msgDoubleCoin").alpha, 1);
    EXPECT_FALSE(g().disk->isDirty) << "saved";

    // Equalling the best is no new best, and neither is 0. Without a double coin the total goes
    // from 174 to 211 and then stays.
    const std::pair<int, const char*> games[] = {{37, "37 37 @37 @211"}, {0, "0 37 @0 @211"}};
    for (const auto& [score, expected] : games) {
        endGame({.score = score});
        pass(3);
        EXPECT_EQ(numbers(), expected);
        EXPECT_FALSE(shows("msgNew"));
        EXPECT_FALSE(shows("msgDoubleCoin"));
    }

    // At 0.03 s a point this would take 150 s, so a big score has to count in larger steps to be
    // complete within 2.85 s.
    endGame({.score = 5000});
    pass(2.85);
    EXPECT_EQ(numbers(), "5000 5000 @5000 @5211");
}

TEST_F(GameOverTest, ButtonsWaitASecondButTheBackKeyDoesNot) {
    endGame({.score = 1});
    // 0.9 s is just short of the second's wait, and the further 0.2 s passes it.
    pass(0.9);
    tap("btnStart");
    EXPECT_TRUE(shows("btnStart"));
    pass(0.2);
    tap("btnStart");
    EXPECT_FALSE(shows("btnStart"));
    EXPECT_FALSE(device->state()["game"]["started"].asBool(true)) << "the touch is no flap";

    endGame({.score = 1});
    pressBack();
    pass(2);
    // Two screens have a btnStart: shows() asks for the game-over screen's, and the full path
    // below names the menu's.
    EXPECT_FALSE(shows("btnStart"));
    EXPECT_TRUE(device->node("stateMainGpu/btnStart").touchable);
}

TEST_F(GameOverTest, TheNewItemMarkStaysUntilTheShopIsOpenedFromHere) {
    endGame({.score = 2, .newItems = true});
    // This game brings no new item, yet the mark from the one before must remain.
    endGame({.score = 3});
    pass(2);
    EXPECT_TRUE(shows("msgNewItem"));
    const std::string before = numbers();

    tap("btnShop");
    pass(1);
    EXPECT_FALSE(shows("btnShop"));
    pressBack();
    pass(1);
    EXPECT_EQ(member("btnShop").alpha, 1);
    // Coming back from the shop must not start the count again or pay the coins twice.
    EXPECT_EQ(numbers(), before);
    EXPECT_FALSE(shows("msgNewItem"));
}

TEST_F(GameOverTest, TheLeaderboardAloneIsLiftedAndLeavesNoTrace) {
    endGame({.score = 9, .doubleCoin = true, .newItems = true});
    pass(1.1);
    // The panel's resting place after a game, against which both the lift and the return are
    // measured.
    const platform::Rect panel = member("scorePanel").rect;
    // Before the double-coin mark has popped.
    tap("btnMenuHitArea");
    pass(1);

    device->tap("stateMainGpu/btnScore");
    // Leaving and re-entering the app while the leaderboard opens must not disturb its layout.
    device->deactivate();
    device->activate();
    pass(1);
    EXPECT_LT(member("scorePanel").rect.y, panel.y);
    // The layer that takes the list's touches has to move up with the panel, or touches would miss
    // what is drawn.
    EXPECT_EQ(member("scoresLayerInteractive").rect, member("scorePanel").rect);
    EXPECT_TRUE(shows("msgScores"));
    for (const char* name : {"btnRate", "btnTwitter", "btnStart", "numericScore", "msgNew",
                             "msgDoubleCoin", "msgNewItem", "btnShareBonusCoin"}) {
        EXPECT_FALSE(shows(name)) << name;
    }

    // Left again in the middle of its fade-in.
    pressBack();
    pass(1);
    device->tap("stateMainGpu/btnScore");
    pass(0.1);
    pressBack();
    endGame({.score = 1});
    pass(2);
    EXPECT_EQ(member("scorePanel").rect, panel);
    EXPECT_EQ(member("scorePanel").alpha, 1);
    EXPECT_FALSE(shows("msgScores"));
}

TEST_F(GameOverTest, TheLeaderboardAloneRunsNothingOfAGameThatWasLeftEarly) {
    // Before the entry has begun, and when it has faded the list out.
    for (const double leftAfter : {0.1, 0.4}) {
        SCOPED_TRACE(leftAfter);
        endGame({.score = 5});
        pass(leftAfter);
        pressBack();
        pass(1);
        // Both wait for the entry's ad step, the one for its save.
        g().needToUpdate = true;
        // Sets the coins to their present value merely to mark the save dirty; if it is still
        // dirty after the 120 frames, the entry's save step did not run.
        g().disk->setCoins(g().disk->coins());
        device->tap("stateMainGpu/btnScore");
        // Checked frame by frame, as a panel that faded out and in again would look right at the
        // end.
        for (int frame = 0; frame < 120; ++frame) {
            run(1);
            ASSERT_EQ(screen().scorePanel->alpha(), 1) << frame;
        }
        EXPECT_EQ(screen().scoresLayerHolder->alpha(), 1);
        EXPECT_FALSE(isShown("stateAskVersionUpdateGpu"));
        EXPECT_TRUE(g().disk->isDirty);
        // Else the menu would offer it.
        g().needToUpdate = false;
        pressBack();
        pass(1);
    }

    // The counterpart to the loop: the same flag does bring up the offer after a real game, so its
    // absence above means something.
    g().needToUpdate = true;
    endGame({.score = 5});
    pass(1);
    EXPECT_TRUE(isShown("stateAskVersionUpdateGpu")) << "a game's own entry runs";
}

TEST_F(GameOverTest, TheShareRowFollowsTheServicesAndSharesOnePictureAGame) {
    auto& services = platform::SocialSharingStandIn::i().availableServices;
    services = {"TWITTER"};
    endGame({.score = 12});
    pass(2);
    EXPECT_FALSE(shows("btnFacebook"));
    // Without Facebook the two remaining buttons are centred as a pair on the 640 wide screen: if
    // Twitter's right edge is at 440, Rate starts at 200.
    EXPECT_EQ(member("btnRate").rect.x, 640 - member("btnTwitter").rect.right());

    // Paints one pixel of the shared picture after each share. If the next share still finds that
    // colour, the picture was reused; if not, it was drawn anew. Cancelling closes the share view
    // so that the button can be tapped again.
    const auto shareAndMark = [&] {
        tap("btnTwitter");
        device->tap("shareCancel");
        const bool fresh = g().sharing->bd->getPixel32(0, 0) != 0xFF123456;
        g().sharing->bd->setPixel32(0, 0, 0xFF123456);
        return fresh;
    };
    // The first result does not matter; this call only leaves the mark.
    shareAndMark();
    EXPECT_FALSE(shareAndMark());
    endGame({.score = 1});
    pass(2);
    EXPECT_TRUE(shareAndMark());

    // The button stays on screen while its service goes away, so the tap itself must find that
    // there is nothing to share with.
    services.clear();
    tap("btnTwitter");
    EXPECT_FALSE(isShown("sharePost"));
}

TEST_F(GameOverTest, OffersAnUpdateOnceAndOnlyForANewerVersion) {
    const auto offered = [this] {
        endGame({.score = 1});
        pass(1);
        return isShown("stateAskVersionUpdateGpu");
    };
    LocalServer local;
    // The launch was offline, so the version check is pointed at this server only now.
    local.settings.apply();
    // Text without a number, the same version and 106.9 are all not newer, while blanks around 107
    // do no harm. The newer one comes last because its dialog then stays open for the cancel
    // below.
    const std::pair<const char*, bool> files[] = {
        {"106", false}, {"", false}, {"new!", false}, {"106.9", false}, {" 107\n", true}};
    for (const auto& [file, newer] : files) {
        local.putDocument("flitwen_version_android.txt", file);
        g().versionChecker->startCheck();
        // Waits for the reply, since the offer depends on a check that has finished before the
        // game ends.
        ASSERT_TRUE(device->settle());
        EXPECT_EQ(offered(), newer) << file;
    }

    device->tap("stateAskVersionUpdateGpu/btnCancel");
    pass(1);
    EXPECT_FALSE(offered());
}

}  // namespace
}  // namespace test
