/*
 * Drives the overlay of a debug build through a simulated device: it taps buttons found by label
 * or node name, then checks the node tree, the pixels, the files and the shared objects behind G,
 * Stage and SoundPlayer. Options are set before a launch, so a test that changes them launches
 * again. The overlay covers parts of the game, which is why several tests close it with --X--,
 * reach what lies beneath and bring it back with F1.
 */
#include <map>

#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "app/MediationMasterFw.h"
#include "app/SoundPlayer.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/host/Files.h"
#include "support/TestSound.h"

namespace test {
namespace {

namespace Files = platform::Files;
namespace KeyCode = platform::KeyCode;
using flitwen::G;
using flitwen::SoundPlayer;
using platform::Value;
using testing::ElementsAre;

// googletest builds a new fixture for each test, so the flag is set before the first launch; a
// test that wants a release build clears it and launches again.
struct DeveloperToolsTest : Journey {
    DeveloperToolsTest() { options.debugBuild = true; }

    // Empties the input before typing. The caret may stand anywhere in the old text, so one
    // BACKSPACE and one DELETE are sent for each unit of its length, enough to clear both sides.
    // The length is read once, before the keys change it. The node must have a text, and ENTER
    // ends the entry.
    void retype(std::string_view input, std::string_view text) {
        device->tap(input);
        for (size_t left = device->node(input).text->size(); left > 0; --left) {
            device->key(KeyCode::BACKSPACE);
            device->key(KeyCode::DELETE);
        }
        device->type(text);
        device->key(KeyCode::ENTER);
    }

    // Takes a new screenshot on each call and masks off alpha, so the result compares directly
    // with RGB values such as bgColor.
    uint32_t colorShownAt(platform::Point at) {
        return device->shot().getPixel32(platform::toInt(at.x), platform::toInt(at.y)) & 0xFFFFFF;
    }
};

TEST_F(DeveloperToolsTest, EveryTabIsOnTheScreenAndTheReleaseBuildHasNone) {
    for (const auto& [width, height] : {std::pair{320, 480}, {768, 1024}, {800, 1280}}) {
        options.screen = {width, height};
        launchToMenu();
        EXPECT_EQ(device->node("tab2").text, "S1");
        EXPECT_LE(device->node("tab2").rect.bottom(), height);
        // The whole list is compared, so any sound besides the music would fail this too.
        EXPECT_EQ(device->state()["sounds"], Value(Value::Array{"BGM_GAME"}));
    }
    options.debugBuild = false;
    launchToMenu();
    device->key(KeyCode::F1);
    EXPECT_FALSE(device->find("debugPanel"));
}

TEST_F(DeveloperToolsTest, TheOverlayClosesComesBackAndLetsOtherTouchesThrough) {
    launchToMenu();
    device->tap("--X--");
    EXPECT_FALSE(device->find("debugPanel"));
    device->key(KeyCode::F1);

    device->tap("FPS");
    // The statistics have to fit between the screenshot button above and the row of tabs below.
    const platform::Rect stats = device->node("stats").rect;
    EXPECT_GE(stats.y, device->node("스샷").rect.bottom());
    EXPECT_LE(stats.bottom(), device->node("tab0").rect.y);
    device->tap("btnShop");
    EXPECT_FALSE(device->find("stateShopGpu")) << "a cheat button lies over the game's";
    device->tap("tbxNameHitArea");
    EXPECT_TRUE(device->find("stateKeyboardGpu"));
}

TEST_F(DeveloperToolsTest, CoinsAreGivenAndSavedAndTheSaveIsCleared) {
    launchToMenu();
    // With the overlay open, a cheat button would take the tap meant for btnShop.
    device->tap("--X--");
    device->tap("btnShop");
    device->key(KeyCode::F1);
    device->tap("코인획득");
    EXPECT_EQ(device->node("stateShopGpu/numericCoin").text, "@1000");
    // The steps build on each other from 1000 coins: -50.9 loses its fraction and gives 950, text
    // that is no number adds nothing, and 7 gives 957.
    const std::pair<const char*, int> steps[] = {{"-50.9", 950}, {"abc", 950}, {"7", 957}};
    for (const auto& [typed, coins] : steps) {
        retype("코인획득_input", typed);
        device->tap("코인획득");
        EXPECT_EQ(saveOnDisk()["KEY_COINS"], Value(coins)) << typed;
    }
    retype("점수지정_input", "4321");
    device->tap("점수지정");
    EXPECT_EQ(G::i().forceScore, 4321);

    device->tap("세이브삭제");
    EXPECT_EQ(saveOnDisk(), Value(Value::Dictionary()));
    // A second launch shows that the coins are gone for a new start as well, not just from the
    // file.
    launchToMenu();
    EXPECT_EQ(G::i().disk->coins(), 0);
}

TEST_F(DeveloperToolsTest, TheBannerLiesBeneathTheTabs) {
    options.screen = {320, 480};
    launchToMenu();
    ASSERT_TRUE(device->settle());
    G::i().mediationMaster->bannerMediation->show(true);
    // Without this overlap the tap below would prove nothing about which of the two lies on top.
    ASSERT_TRUE(device->node("classic/banner").rect.contains(device->node("tab1").rect.center()));
    device->tap("tab1");
    EXPECT_TRUE(isShown("SOUND_HIT_file"));
}

TEST_F(DeveloperToolsTest, TheBirdPassesThroughMonstersUntilCollisionsAreBackOn) {
    presetSave([](flitwen::Disk& disk) { disk.setPlayerName("Wren"); });
    launchToMenu();
    device->tap("--X--");
    startGame();
    device->key(KeyCode::F1);
    for (const auto& [label, crashes] : {std::pair{"충돌0", false}, {"충돌1", true}}) {
        // The button keeps the name 충돌1 for lookups while its text changes, so the same tap
        // switches collisions off in the first round and on in the second. Off comes first because
        // the bird has to survive that round to fly the next.
        device->tap("충돌1");
        EXPECT_EQ(textAt("충돌1"), label);
        EXPECT_EQ(flyIntoAMonster(), crashes);
    }
}

TEST_F(DeveloperToolsTest, APickedColourCountsOnlyWithOK) {
    constexpr uint32_t CYAN = 0x00FFFF;
    launchToMenu();
    const uint32_t sky = G::i().bgColor;
    // Cancel goes first: it must leave the sky's colour alone, and the second round relies on that
    // when it again expects the swatch to open with it.
    for (const auto& [button, expected] : {std::pair{"btnCancel", sky}, {"btnOK", CYAN}}) {
        device->tap("색깔지정");
        device->tap("swatch");
        const platform::Rect swatch = device->node("colorPickPanel/color").rect;
        EXPECT_EQ(colorShownAt({swatch.right() - 10, swatch.center().y}), sky);

        const platform::Point middle = device->node("colorPicker").rect.center();
        // The press lands away from the middle and is then dragged there, so the colour comes from
        // the move.
        device->down({10, 10});
        device->move(middle);
        device->up(middle);
        device->tap(button);
        EXPECT_FALSE(device->find("colorPickPanel"));
        EXPECT_EQ(G::i().bgColor, expected);
        EXPECT_EQ(colorShownAt(device->node("swatch").rect.center()), expected);
    }
    // The stage keeps a colour of its own, which has to follow the confirmed one.
    EXPECT_EQ(classic::Stage::i().color, CYAN);
}

TEST_F(DeveloperToolsTest, APickedColourBecomesTheSkysAndTheFirstGivesItsOwnLook) {
    // The first colour and the gradient's top in it; the colour in the middle of the field, and
    // the top in that.
    constexpr uint32_t SKY = 0x85EBF1;
    constexpr uint32_t TOP = 0x64C8F4;
    constexpr uint32_t CYAN = 0x00FFFF;
    constexpr uint32_t CYAN_TOP = 0x00DCFF;
    launchToMenu();
    // Confirms a colour and returns the screen without the overlay, then reopens the overlay so
    // that the next call finds its buttons.
    const auto pickAndLook = [&](bool moved) {
        device->tap("색깔지정");
        device->tap("swatch");
        const platform::Point middle = device->node("colorPicker").rect.center();
        device->down(middle);
        // A press alone picks nothing, although the middle of the field is cyan; only a move
        // changes the colour.
        if (moved) device->move(middle);
        device->up(middle);
        device->tap("colorPickPanel/btnOK");
        device->tap("--X--");
        const platform::BitmapData screen = device->shot();
        device->key(KeyCode::F1);
        return screen;
    };
    device->tap("--X--");
    const platform::BitmapData before = device->shot();
    device->key(KeyCode::F1);
    // Confirming the untouched colour must give back the same picture, pixel for pixel.
    EXPECT_TRUE(std::ranges::equal(pickAndLook(false).pixels(), before.pixels()));

    const platform::BitmapData after = pickAndLook(true);
    ASSERT_EQ(G::i().bgColor, CYAN);
    // Counts, for each pair of old and new colour, the pixels that went from one to the other.
    std::map<std::pair<uint32_t, uint32_t>, int> changes;
    // Both screenshots have the same size, so one index means the same place in each.
    for (size_t i = 0; i < before.pixels().size(); ++i) {
        const uint32_t was = before.pixels()[i] & 0xFFFFFF;
        if (was == SKY || was == TOP) ++changes[{was, after.pixels()[i] & 0xFFFFFF}];
    }
    // Bits of art that have the sky's colours stay as they are.
    EXPECT_GT((changes[{SKY, CYAN}]), 100'000);
    // The bounds are loose because only the amount matters: 1000 pixels are less than two rows of
    // a screen 640 wide. The inner parentheses keep the macro from splitting its arguments at the
    // comma in the braces.
    EXPECT_GT((changes[{TOP, CYAN_TOP}]), 1000);
}

TEST_F(DeveloperToolsTest, ScreenshotsTakeTheFreeNumbersAndShowTheWholeScreen) {
    launchToMenu();
    // An empty file occupies the first number, so the two shots must become 1 and 2 and leave it
    // untouched.
    Files::write(Files::documentsPath("Shot00000.png"), {});
    device->tap("스샷");
    device->step(150);
    device->tap("스샷");
    device->step(150);
    ASSERT_THAT(Files::list(folder / "documents"),
                testing::IsSupersetOf({"Shot00001.png", "Shot00002.png"}));
    // Two taps make two files and no third.
    EXPECT_FALSE(Files::exists(Files::documentsPath("Shot00003.png")));
    EXPECT_THAT(Files::read(Files::documentsPath("Shot00000.png")), testing::IsEmpty());

    const auto shot = platform::Picture::decode(Files::read(Files::documentsPath("Shot00002.png")));
    EXPECT_EQ(shot->rect(), (platform::Rect{0, 0, 640, 1136}));
    EXPECT_EQ(shot->getPixel32(30, 50), 0xFFFFFFFF) << "the overlay's first button";
    // This point is two pixels from the left edge in the last row but one, so a shot cut short at
    // the bottom would differ.
    EXPECT_EQ(shot->getPixel32(2, 1134), device->shot().getPixel32(2, 1134)) << "the game's scene";
}

TEST_F(DeveloperToolsTest, EachAdButtonStepsItsOwnPlacement) {
    const auto tapAll = [this] {
        for (const char* button : {"다음 배너광고", "다음 풀광고", "다음 동영상광고"}) {
            device->tap(button);
        }
    };
    // On this host there is no video mediation, and tapping its button must still do no harm.
    options.host = platform::HostKind::mac;
    launchToMenu();
    tapAll();
    EXPECT_EQ(G::i().mediationMaster->videoMediation, nullptr);

    options.host = platform::HostKind::android;
    launchToMenu();
    ASSERT_TRUE(device->settle());
    const zel::MediationMaster& ads = *G::i().mediationMaster;
    // Addresses are kept and compared later, so a difference means another adapter and not a
    // changed one. They are taken after settling, so that start-up work is not mistaken for the
    // effect of a tap.
    const zel::Adapter* adapters[] = {&ads.bannerMediation->cur(), &ads.fullMediation->cur(),
                                      &ads.videoMediation->cur()};
    tapAll();
    EXPECT_NE(&ads.bannerMediation->cur(), adapters[0]);
    EXPECT_NE(&ads.fullMediation->cur(), adapters[1]);
    EXPECT_NE(&ads.videoMediation->cur(), adapters[2]);
    // Moving on to the empty adapter would also count as a change, so it is ruled out separately.
    EXPECT_NE(&ads.videoMediation->cur(), ads.videoMediation->emptyAdapter);
}

TEST_F(DeveloperToolsTest, ASoundThatWasTunedAndPackedIsWhatTheReleaseBuildPlays) {
    constexpr double TONE_SECONDS = 0.25;
    // The test writes sounds here and later removes them, so it works in a folder of its own.
    const std::string app = useOwnAppFolder();
    Files::write(app + "/sounds/effects/hit/tone.mp3", toneMp3(TONE_SECONDS));
    launchToMenu();
    device->tap("tab1");
    device->tap("SOUND_HIT_file");
    device->tap("tone.mp3");
    retype("SOUND_HIT_volume", "150");
    device->tap("tab0");
    device->tap("사운드 저장");
    device->tap("사운드 팩킹");

    device->tap("tab1");
    // This value is not saved, so loading has to replace it with the saved 150.
    retype("SOUND_HIT_volume", "5");
    device->tap("tab0");
    device->tap("사운드 로드");
    device->tap("tab1");
    EXPECT_EQ(device->node("SOUND_HIT_volume").text, "150");

    // With the loose files gone, the release build can take the tone only from the pack.
    Files::remove(app + "/sounds");
    options.debugBuild = false;
    launchToMenu();
    SoundPlayer& player = SoundPlayer::i();
    player.play(SoundPlayer::SOUND_HIT);
    // The music comes first and the effect second, which is what makes index 1 below valid.
    ASSERT_THAT(device->state()["sounds"].elements(),
                ElementsAre(Value("BGM_GAME"), Value("SOUND_HIT")));
    EXPECT_EQ(player.channelInfos2[1]->sound->frames(), TONE_SECONDS * platform::AUDIO_RATE);
    // Volume is a percentage: 150 becomes a gain of 1.5.
    EXPECT_EQ(player.channelInfos2[1]->channel.gain(), 1.5);
}

}  // namespace
}  // namespace test
