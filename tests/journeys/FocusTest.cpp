#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "app/SoundPlayer.h"
#include "app/StoreKitHandler.h"
#include "platform/host/audio/Mixer.h"
#include "servers/LocalServer.h"
#include "support/TestSound.h"

namespace test {
namespace {

using flitwen::G;
using testing::IsEmpty;
namespace KeyCode = platform::KeyCode;

class FocusTest : public Journey {
protected:
    FocusTest() {
        options.settingsFile = server.settings.file();
        presetSave([](flitwen::Disk& disk) { disk.setPlayerName("Wren"); });
    }

    // To a menu that takes touches, with the documents in; a house ad stays only when wanted.
    void launchOnline(bool keepHouseAd = false) {
        launchToMenu();
        ASSERT_TRUE(device->settle());
        pass(1);
        if (!keepHouseAd && isShown("houseAd")) device->tap("houseAd/closeButton");
    }

    LocalServer server;
};

// Each popup, over the screen that it came up on, once it has popped in.
TEST_F(FocusTest, ThePopupOnTopTakesEveryKeyAndBackOnlyClosesIt) {
    const struct {
        const char* popup;
        const char* beneath;
        std::function<void()> open;
    } cases[] = {
        {"houseAd", "stateMainGpu",
         [this] {
             launchOnline();
             launchOnline(true);
         }},
        {"stateAskVersionUpdateGpu", "stateMainGpu",
         [this] {
             server.putDocument("flitwen_version_android.txt", "107");
             launchOnline();
             server.putDocument("flitwen_version_android.txt", "106");
         }},
        {"stateDialogDoubleCoinGpu", "stateMainGpu",
         [this] {
             launchOnline();
             device->tap("msgHelpDoubleCoinHitArea");
         }},
        {"stateDialogDoubleCoinGpu", "stateShopGpu",
         [this] {
             launchOnline();
             tapAndWait("btnShop");
             device->tap("tapDoubleCoins");
             device->tap("whatIsDoubleCoin");
         }},
        {"stateCannotPurchaseGpu", "stateMainGpu",
         [this] {
             launchOnline();
             G::i().storeKitHandler->buy(G::IAP_ID_DOUBLE_COINS_1);
         }},
        {"stateGetGpu", "stateGameOverGpu",
         [this] {
             server.putDocument("default_video.txt", R"({"vungle": {"p": 1, "w": 1}})");
             launchOnline();
             startGame();
             playGame(0);
             device->tap("stateGameOverGpu/btnFreeCoins");
             stepUntilShown("video");
             stepUntilGone("video");
         }},
    };
    for (const auto& [popup, beneath, open] : cases) {
        SCOPED_TRACE(popup + std::string(" over ") + beneath);
        open();
        pass(0.3);
        ASSERT_TRUE(isShown(popup));
        ASSERT_TRUE(isShown(beneath));
        takeReports();

        const platform::Value before = gameState();
        for (const int code : {KeyCode::SPACE, KeyCode::LEFT, KeyCode::RIGHT}) device->key(code);
        EXPECT_EQ(gameState(), before) << "a game started or a bird flew";
        pass(0.4);
        EXPECT_TRUE(isShown(popup));
        EXPECT_TRUE(isShown(beneath));

        pressBack();
        pass(0.3);
        EXPECT_FALSE(isShown(popup));
        EXPECT_TRUE(isShown(beneath));
        // Had the first counted toward leaving, this one would leave.
        pressBack();
        EXPECT_THAT(takeReports(), IsEmpty());
    }
}

// A double tap: the second lands a few frames after the first, on the screen that the first
// called up, or on the one that it left.
TEST_F(FocusTest, NoMenuScreenTakesATouchUntilItHasFadedInNorOnceItFadesOut) {
    launchToMenu();
    std::vector<platform::Point> menuButtons;
    for (const char* button : {"btnStart", "btnScore", "btnShop", "btnMores"}) {
        menuButtons.push_back(
            device->node(platform::concat("stateMainGpu/", button)).rect.center());
    }
    takeReports();
    for (const int frames : {2, 17}) {
        for (const platform::Point at : menuButtons) {
            SCOPED_TRACE(platform::concat(frames, " frames, at ", at.x, " ", at.y));
            device->tap("stateMainGpu/btnMores");
            run(frames);
            device->down(at);
            device->up(at);
            EXPECT_THAT(takeReports(), IsEmpty());
            pass(0.3);
            pressBack();
            pass(0.4);
        }
    }

    tapAndWait("stateMainGpu/btnMores");
    const platform::Point back = device->node("stateMoresGpu/btnBackHitArea").rect.center();
    device->tap("stateMoresGpu/btnBackHitArea");
    run(8);
    const double fadingIn = device->node("stateMainGpu").alpha;
    device->down(back);
    device->up(back);
    run(1);
    EXPECT_GT(device->node("stateMainGpu").alpha, fadingIn) << "the menu's fade-in began again";
    const platform::Value sounds = device->state()["sounds"];
    EXPECT_EQ(std::ranges::count(sounds.elements(),
                                 platform::Value(flitwen::SoundPlayer::SOUND_MENU_TRANSITION)),
              1);
}

// The shop's Back lies where the game-over screen has its Menu: a double tap on it brings the
// player back to the game's results, and does not go on to the main menu.
TEST_F(FocusTest, TheGameOverScreenTakesNoTouchUntilItHasFadedInFromTheShop) {
    launchToGame();
    playGame(0);
    for (const int frames : {2, 17}) {
        SCOPED_TRACE(platform::concat(frames, " frames"));
        tapAndWait("stateGameOverGpu/btnShop");
        const platform::Point back = device->node("stateShopGpu/btnBackHitArea").rect.center();
        device->tap("stateShopGpu/btnBackHitArea");
        run(frames);
        device->down(back);
        device->up(back);
        pass(0.4);
        EXPECT_FALSE(isShown("stateMainGpu"));
        ASSERT_TRUE(isShown("stateGameOverGpu/btnStart"));
    }
}

// Left before it has faded in, the scores view leaves the same screen to end the next game.
TEST_F(FocusTest, AScoresViewLeftWhileItFadesInLeavesTheNextGameOverScreenWorking) {
    launchToMenu();
    device->tap("stateMainGpu/btnScore");
    run(2);
    pressBack();
    pass(0.4);
    startGame();
    playGame(0);
    tapAndWait("stateGameOverGpu/btnStart");
    EXPECT_FALSE(isShown("stateGameOverGpu"));
}

// The theme on the main menu, recorded through a departure and a return and once without: the
// two differ only by the glides, which add next to nothing to the theme's own steps, and from the
// end of each glide the mix is silent or the same as ever.
TEST_F(FocusTest, TheSoundGlidesOutWhenTheAppLeavesAndInWhenItComesBack) {
    constexpr double LARGEST_STEP_ADDED = 0.002;
    constexpr size_t GLIDE_SAMPLES = platform::Mixer::FADE_FRAMES * platform::AUDIO_SIDES;
    const auto record = [this](bool leave) {
        launchToMenu();
        AudioCapture audio;
        run(120);
        const size_t left = audio.samples.size();
        if (leave) device->deactivate();
        pass(1);
        const size_t back = audio.samples.size();
        if (leave) device->activate();
        pass(0.2);
        return std::tuple(audio.samples, left, back);
    };
    const auto [heard, left, back] = record(true);
    const auto [steady, leftSteady, backSteady] = record(false);
    ASSERT_EQ(std::tie(left, back), std::tie(leftSteady, backSteady));
    ASSERT_EQ(heard.size(), steady.size());

    double added = 0;
    for (size_t i = platform::AUDIO_SIDES; i < heard.size(); ++i) {
        const auto step = [i](const std::vector<float>& mix) {
            return std::abs(mix[i] - mix[i - platform::AUDIO_SIDES]);
        };
        added = std::max(added, double(step(heard) - step(steady)));
    }
    EXPECT_LE(added, LARGEST_STEP_ADDED);
    EXPECT_GT(test::largestStep(std::span(steady).subspan(left, back - left)), LARGEST_STEP_ADDED)
        << "the theme plays on";
    EXPECT_TRUE(std::ranges::all_of(heard.begin() + left + GLIDE_SAMPLES, heard.begin() + back,
                                    [](float sample) { return sample == 0; }));
    EXPECT_TRUE(std::equal(heard.begin() + back + GLIDE_SAMPLES, heard.end(),
                           steady.begin() + back + GLIDE_SAMPLES));
}

}  // namespace
}  // namespace test
