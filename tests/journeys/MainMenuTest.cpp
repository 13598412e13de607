/*
 * Works the main menu and the screens behind it by taps, keys and jumps of the clock, then checks
 * what is shown, saved or sent out. `takeReports` empties the record of what left the game, so
 * tests call it once after the launch to drop the start's own reports. The refill tests preset a
 * stock and the time of its last refill, and follow the countdown from there.
 */
#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "app/SoundPlayer.h"
#include "app/StoreKitHandler.h"
#include "fw/menus/StateMoresGpu.h"
#include "platform/host/Clock.h"
#include "platform/host/Links.h"
#include "support/AllocationCounter.h"

namespace test {
namespace {

using flitwen::Disk;
using flitwen::SoundPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

using MainMenuTest = Journey;

TEST_F(MainMenuTest, LeavingAlwaysTakesTwoBackPressesCloseTogether) {
    launchToMenu();
    takeReports();
    // This early, a time of last press that began at 0 would make the very first press pass for a
    // second one.
    ASSERT_LT(platform::Clock::i().seconds(), 2.5);
    pressBack();
    device->stepUndrawn(2.51);
    // 2.51 s after the first press is too late to leave, so this one counts as a new first press.
    // The next comes 2.49 s after it and does leave.
    device->key(platform::KeyCode::BACKSPACE);
    device->stepUndrawn(2.49);
    EXPECT_THAT(takeReports(), IsEmpty());

    device->key(platform::KeyCode::DELETE);
    EXPECT_THAT(takeReports(), ElementsAre("exit"));
}

TEST_F(MainMenuTest, TheMenuComesBackFromAScreenThatIsLeftAtOnce) {
    launchToMenu();
    takeReports();
    for (const auto& [button, screen] : {std::pair{"btnScore", "stateGameOverGpu"},
                                         {"btnShop", "stateShopGpu"},
                                         {"btnMores", "stateMoresGpu"}}) {
        SCOPED_TRACE(button);
        device->tap(button);
        EXPECT_TRUE(isSounding(SoundPlayer::SOUND_MENU_TRANSITION));
        // About six frames in, so the back press meets the change of screens while it is still
        // under way.
        pass(0.1);
        ASSERT_TRUE(isShown(screen));
        pressBack();
        pass(1);

        EXPECT_FALSE(isShown(screen));
        EXPECT_EQ(device->node("stateMainGpu").alpha, 1);
        EXPECT_TRUE(device->node("stateMainGpu/btnStart").touchable);
    }
    // The back presses come little more than a second apart, yet none leaves the game: each was
    // used up by the screen it closed.
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(MainMenuTest, AMenuShownTwiceRunsAndListensOnce) {
    launchToMenu();
    takeReports();
    const int atRest = frameFunctions();
    tapAndWait("btnMores");
    // Tapped again 0.1 s later, while the screen is still closing, which asks for the menu twice.
    device->tap("stateMoresGpu/btnBackHitArea");
    pass(0.1);
    tapAndWait("stateMoresGpu/btnBackHitArea");

    EXPECT_EQ(frameFunctions(), atRest);
    // Were the menu listening twice, this one press would count as two and the game would exit.
    pressBack();
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(MainMenuTest, TheSoundSwitchesAreSavedAndSharedWithThePauseScreen) {
    launchToGame();
    // The first flap starts the game, and the back key then brings up the pause screen.
    device->key(platform::KeyCode::LEFT);
    pressBack();
    device->tap("statePauseGpu/btnSoundHitArea");
    EXPECT_TRUE(isShown("statePauseGpu/btnSoundOff"));
    EXPECT_TRUE(isShown("statePauseGpu/btnSoundEffectOn"));
    // Read from the file right after the tap: the switch is saved at once, not on leaving.
    EXPECT_EQ(saveOnDisk()[Disk::KEY_BGM], false);
    tapAndWait("statePauseGpu/btnMenuHitArea");
    EXPECT_TRUE(isShown("stateMainGpu/btnSoundOff"));
    EXPECT_TRUE(isShown("stateMainGpu/btnSoundEffectOn"));

    device->tap("stateMainGpu/btnSoundHitArea");
    device->tap("stateMainGpu/btnSoundEffectHitArea");
    EXPECT_EQ(saveOnDisk()[Disk::KEY_BGM], true);
    EXPECT_EQ(saveOnDisk()[Disk::KEY_SOUND_EFFECT], false);

    // A relaunch keeps the data folder, so the switches now come from the save and not from
    // memory.
    launchToMenu();
    EXPECT_TRUE(SoundPlayer::i().isBgmOn());
    EXPECT_FALSE(SoundPlayer::i().isSoundEffectOn());
    EXPECT_FALSE(isShown("stateMainGpu/btnSoundOff"));
    EXPECT_FALSE(isShown("stateMainGpu/btnSoundEffectOn"));
}

TEST_F(MainMenuTest, EveryLinkOpensInItsAppOrElseOnTheWeb) {
    const auto followEveryLink = [this] {
        tapAndWait("btnRate");
        tapAndWait("btnMores");
        for (const char* row : {"btnQuendra", "btnLikeUs", "btnFollowUs"}) device->tap(row);
        tapAndWait("stateMoresGpu/btnBackHitArea");
        return takeReports();
    };
    launchToMenu();
    takeReports();
    // Nothing stands here for `btnRate`: it has no web address to fall back on, and appears only
    // in the second list, once links can open in apps.
    EXPECT_THAT(followEveryLink(),
                ElementsAre("https://store.example.com/apps/details?id=air.A3092.A00.Quendra",
                            "btnFacebook_onClick_toWeb", "https://social.example.com/flitwen",
                            "btnTwitter_onClick_toWeb", "https://posts.example.com/flitwen"));

    // From now on each link is taken to have an app that opens it.
    platform::Links::i().probe = [] { return true; };
    EXPECT_THAT(followEveryLink(),
                ElementsAre("market://details?id=air.A3092.A07.Flitwen",
                            "market://details?id=air.A3092.A00.Quendra",
                            "btnFacebook_onClick_toApp", "fb://profile/100000000003092",
                            "btnTwitter_onClick_toApp", "twitter://user?screen_name=flitwen"));
}

TEST_F(MainMenuTest, AProductOpensItselfOrElseInTheStoreOrElseOnTheWeb) {
    struct Store : zel::StoreKitWrapperBase {
        bool isProductViewAvailable() const override { return hasProductView; }
        void displayProductView(std::string_view id) override { displayed.emplace_back(id); }
        bool hasProductView = false;
        std::vector<std::string> displayed;
    };
    launchToMenu();
    takeReports();
    // The handler owns the store, so the reference holds only as long as the handler keeps it.
    auto& store = static_cast<Store&>(
        *flitwen::G::i().storeKitHandler->init(std::make_unique<Store>()).storeKit);
    const auto openBoth = [this] {
        // The handlers are called directly, without a tap on a row.
        flitwen::StateMoresGpu::btnPalvor_onMouseDown();
        flitwen::StateMoresGpu::btnMirrel_onMouseDown();
        return takeReports();
    };

    EXPECT_THAT(openBoth(),
                ElementsAre("btnPalvor_onMouseDown_url", "https://apps.example.com/palvor",
                            "btnMirrel_onMouseDown_url", "https://apps.example.com/mirrel"));
    store.hasProductView = true;
    EXPECT_THAT(openBoth(), ElementsAre("btnPalvor_onMouseDown_productView",
                                        "btnMirrel_onMouseDown_productView"));
    // The product view is still available here, but the product's own app comes before it.
    platform::Links::i().probe = [] { return true; };
    EXPECT_THAT(openBoth(), ElementsAre("palvor://open", "mirrel://open"));
    // One entry for each product, from the second round alone; the third opened the apps instead.
    EXPECT_THAT(store.displayed, ElementsAre("413296581", "413296582"));
}

TEST_F(MainMenuTest, ADragOverMoreGamesOpensNothingAndAListThatFitsSpringsBack) {
    launchToMenu();
    takeReports();
    tapAndWait("btnMores");
    const platform::Rect row = device->node("btnLikeUs").rect;
    // The finger travels 130 pixels and is lifted over the row itself, where a plain tap would
    // have opened the link.
    device->down({320, row.y + 150});
    device->move({320, row.y + 20});
    pass(0.1);
    device->up({320, row.y + 20});
    pass(0.5);

    EXPECT_EQ(device->node("btnLikeUs").rect.y, row.y);
    EXPECT_THAT(takeReports(), IsEmpty());
}

class RefillTest : public Journey {
protected:
    void openMenuWith(int stock, double secondsSinceRefill) {
        presetSave([&](Disk& disk) {
            disk.setDoubleCoinCur(stock);
            // The save keeps milliseconds. A negative `secondsSinceRefill` puts the last refill in
            // the future, as if the clock had been set back.
            disk.setDoubleCoinLastTime(options.now - 1000 * secondsSinceRefill);
        });
        launchToMenu();
    }

    // Until that long after the launch; a new second is drawn in the frame after its first.
    void skipTo(double seconds) {
        // One long frame makes up the difference, so `seconds` must not lie before the current
        // time.
        device->stepUndrawn(seconds - platform::Clock::i().seconds());
        device->stepUndrawn(0);
    }

    // Its share of the full width, at which it is as stretched across as it is down.
    double gauge() const {
        const auto bar = device->node("dcGauge").object;
        return bar->scaleX() / bar->scaleY();
    }
};

TEST_F(RefillTest, TheCountdownAndTheGaugeRunUntilTheStockIsFull) {
    openMenuWith(4, 0);
    const struct {
        double seconds;
        const char* countdown;
        double gauge;
    } moments[] = {{59.8, "9:01", 0.29774}, {300.5, "5:00", 0.61065}, {599.6, "0:01", 0.99948}};
    for (const auto& moment : moments) {
        skipTo(moment.seconds);
        EXPECT_EQ(textAt("dcNumericStat"), "4/5");
        EXPECT_EQ(textAt("dcRemainingTime"), moment.countdown);
        EXPECT_EQ(textAt("dcRemainingTimeShadow"), moment.countdown);
        EXPECT_NEAR(gauge(), moment.gauge, 1e-3);
    }

    skipTo(600.1);
    EXPECT_EQ(textAt("dcNumericStat"), "5/5");
    EXPECT_FALSE(isShown("dcRemainingTime"));
    EXPECT_EQ(gauge(), 1);
    EXPECT_EQ(saveOnDisk()[Disk::KEY_DOUBLE_COIN_CUR], 5);
}

TEST_F(RefillTest, TimeAwayPaysWholePeriodsUpToTheMaximum) {
    launchToMenu();
    EXPECT_EQ(textAt("dcNumericStat"), "5/5");

    // 1500 s are two and a half periods: two coins are paid, and the countdown starts afresh at
    // 10:00 instead of carrying the half over.
    openMenuWith(2, 1500);
    EXPECT_EQ(textAt("dcNumericStat"), "4/5");
    EXPECT_EQ(textAt("dcRemainingTime"), "10:00");

    // A stock above the maximum is neither cut to 5 nor added to, and no countdown runs.
    openMenuWith(103, 1500);
    EXPECT_EQ(textAt("dcNumericStat"), "103/5");
    EXPECT_FALSE(isShown("dcRemainingTime"));
    EXPECT_GT(device->node("dcHelp").rect.x, device->node("dcNumericStat").rect.right());
}

TEST_F(RefillTest, AClockSetBackPaysNothingAndLeavesTheGaugeAtItsStart) {
    openMenuWith(1, -3600);
    skipTo(30.5);
    EXPECT_EQ(textAt("dcNumericStat"), "1/5");
    // The last refill lies 3600 s ahead, so 3600 + 600 - 30.5 = 4169.5 s are left, rounded up to
    // 69:30. The gauge is held at its lowest, 0.22, where the plain formula would go below zero.
    EXPECT_EQ(textAt("dcRemainingTime"), "69:30");
    EXPECT_NEAR(gauge(), 0.22, 1e-9);
}

TEST_F(RefillTest, ACountingMenuAllocatesNothing) {
    openMenuWith(1, 0);
    // Work left over from the launch is finished first, so that only the counting is measured. The
    // 3 s let the countdown's text change several times.
    ASSERT_TRUE(device->settle());
    const AllocationCounter allocations;
    pass(3);
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace test
