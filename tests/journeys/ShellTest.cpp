/*
 * Tests the shell around the game: the start-up frame by frame, the save data, the background, key
 * handling and broken installations. Options, preset saves and damaged files are put in place
 * before the launch that has to meet them; the test then steps the device and looks at the game's
 * objects, the screen, the sound, the log or the save file. Launches within one test share their
 * save data, so one launch can be compared with the next.
 */
#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "app/Main_Gpu.h"
#include "fw/catalogue/BirdListGpu.h"
#include "fw/catalogue/NestListGpu.h"
#include "platform/base/Random.h"
#include "platform/extensions/AnalyticsStandIn.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "support/TestSound.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/gpu/pack/GpuPackManager.h"
#include "zel/utils/StringUtil.h"

namespace test {
namespace {

namespace Files = platform::Files;
using flitwen::Disk;
using flitwen::G;
using platform::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ShellTest : public Journey {
protected:
    // Lets 15 frames pass and discards their peak, so that sound from before a change does not
    // count, then measures the 60 frames after them.
    double peakOfNextSecond(AudioCapture& audio) {
        device->step(15);
        audio.takePeak();
        device->step(60);
        return audio.takePeak();
    }
};

TEST_F(ShellTest, StartUpRunsOneStepAFrameInOrder) {
    launch();
    const G& g = G::i();
    // The flags stand in the order in which start-up makes the objects.
    const auto made = [&] {
        return std::vector<bool>{!!g.mainGpu,      !!g.disk,     !!g.spm,     !!g.scoresManager,
                                 !!g.localization, !!g.storeKit, !!g.sharing, !!g.kiipHandler,
                                 !!g.flurry,       !!g.metPool};
    };
    // The first frame makes the root and runs its first step; the ninth step makes nothing.
    for (const int count : {2, 3, 4, 5, 6, 7, 8, 9, 9, 10}) {
        device->step();
        std::vector<bool> expected(made().size());
        // A count of 3 wants three set flags followed by seven clear ones, so a step that runs too
        // early shows up as well as one that is late.
        std::fill_n(expected.begin(), count, true);
        EXPECT_EQ(made(), expected);
    }
    EXPECT_EQ(device->state()["sounds"], Value(Value::Array{"BGM_GAME"}));
    EXPECT_GT(device->node("launch/bar").rect.width, 0);

    // The loop above took ten frames. The bound of 100 ends the wait if the list never appears.
    int frames = 10;
    for (; !g.nestListGpu && frames < 100; ++frames) device->step();
    // The game screen must come one frame after the nest list, and the menu after that, never
    // together.
    EXPECT_FALSE(g.stateGameGpu);
    device->step();
    EXPECT_TRUE(g.stateGameGpu && !g.stateMainGpu);
    device->step(2);
    EXPECT_TRUE(device->find("stateMainGpu"));
    // Adds the three frames stepped since the last count, so that the limit of 50 covers the whole
    // way from the launch to a start button that takes touches.
    for (frames += 3; !device->node("stateMainGpu/btnStart").touchable && frames < 100; ++frames) {
        device->step();
    }
    EXPECT_LE(frames, 50);
}

TEST_F(ShellTest, TheFirstLaunchMakesThePlayerAndLaterOnesKeepThem) {
    options.locale = "ko-KR";
    launchToMenu();
    EXPECT_THAT(takeReports(), ElementsAre(StartsWith("firstLaunch"), StartsWith("launch")));
    const Value first = saveOnDisk();
    EXPECT_EQ(first["KEY_NUM_LAUNCHES"], Value(1));
    EXPECT_THAT(first["KEY_GUID"].asText(),
                testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));

    options.locale = "de-DE";
    // With another seed, an id drawn anew would hardly match the first one.
    options.seed = 2;
    launchToMenu();
    EXPECT_THAT(takeReports(), ElementsAre(StartsWith("launch")));
    EXPECT_EQ(saveOnDisk()["KEY_NUM_LAUNCHES"], Value(2));
    EXPECT_EQ(saveOnDisk()["KEY_GUID"], first["KEY_GUID"]);
    // Still Korean although the device now says German: the language of the first launch is kept.
    EXPECT_EQ(G::i().lclz("Purchasing"), "구입중");
}

TEST_F(ShellTest, InTheBackgroundTheAppIsSilentAndSlowAndAPhoneStopsDrawing) {
    for (const auto host : {platform::HostKind::android, platform::HostKind::mac}) {
        options.host = host;
        launchToMenu();
        AudioCapture audio;
        int activations = 0;
        G::i().onActivate.add([&] { ++activations; });
        // The app is already active, so this must not count as a return; the total below stays at
        // 1.
        device->activate();
        EXPECT_GT(peakOfNextSecond(audio), 0.01);

        device->deactivate();
        // Repeated on purpose: leaving twice must end in the same state as leaving once.
        device->deactivate();
        EXPECT_EQ(platform::Application::i().frameRate, 2);
        // Android stops drawing altogether, while the Mac goes on at the lowered frame rate.
        EXPECT_EQ(G::i().gpu->isStarted(), host == platform::HostKind::mac);
        EXPECT_FALSE(platform::AnalyticsStandIn::i().inSession);
        EXPECT_EQ(peakOfNextSecond(audio), 0);
        // The silence of the background must not be saved as the player's own choice. A save
        // without the key counts as music on.
        EXPECT_TRUE(saveOnDisk()["KEY_BGM"].asBool(true));

        device->activate();
        EXPECT_EQ(activations, 1);
        EXPECT_TRUE(platform::AnalyticsStandIn::i().inSession);
        EXPECT_EQ(platform::Application::i().frameRate, 60);
        EXPECT_TRUE(G::i().gpu->isStarted());
        EXPECT_GT(peakOfNextSecond(audio), 0.01);
    }
}

TEST_F(ShellTest, LeftDuringStartUpThePacksLoadOnAndTheRestWaitsForFiveFramesAfterTheReturn) {
    launch();
    run(10);
    device->deactivate();
    // Time for the pack load to finish in the background, while the steps that follow it wait.
    run(30);
    device->activate();
    // Five skipped frames, then one to see that the packs are in.
    run(6);
    // The save banner is the sign that start-up has moved on: the layer is empty after six frames
    // and holds the banner after the seventh.
    EXPECT_EQ(G::i().mainGpu->layerState3->numChildren(), 0);
    run(1);
    EXPECT_TRUE(G::i().mainGpu->layerState3->getChildByName("saveError"));
    stepUntilGone("launch");
}

TEST_F(ShellTest, OnceTheMenuIsUpEveryKeyReachesTheScreensAndOnlyTheBackKeysLoseTheirDefault) {
    launch();
    int heard = 0;
    G::i().onKeyDown.add([&] { ++heard; });
    // Sends the key straight to the application and tells whether a listener claimed it by
    // preventing the default.
    const auto isPrevented = [](int keyCode) {
        platform::KeyEvent event{keyCode};
        platform::Application::i().onKeyDown.dispatch(event);
        return event.defaultPrevented;
    };
    run(10);
    EXPECT_FALSE(isPrevented(platform::KeyCode::BACK));
    EXPECT_EQ(heard, 0);

    stepUntilShown("stateMainGpu");
    for (const int keyCode : {0x1000016, 8, 46}) EXPECT_TRUE(isPrevented(keyCode)) << keyCode;
    EXPECT_FALSE(isPrevented('A'));
    // The three back keys and 'A' make four; the press during start-up added nothing.
    EXPECT_EQ(heard, 4);
}

TEST_F(ShellTest, TheEconomyIsWorkedOutFromWhatTheSaveOwns) {
    // Launches each time, so the figures come from the save as it is then. The preset between the
    // two calls adds the whole catalogue.
    const auto economy = [this] {
        launchToMenu();
        const G& g = G::i();
        return std::tuple(g.scoreMultiplierSecret.getValue(), g.distanceBonusSecret.getValue(),
                          g.freeCoinSecret.getValue());
    };
    EXPECT_EQ(economy(), std::tuple(1.0, 1, 51));
    presetSave([](Disk& disk) {
        for (const auto& nest : flitwen::NestListGpu::arr) disk.addNest(nest.id);
        for (const auto& bird : flitwen::BirdListGpu::arr) disk.addBird(bird.id);
    });
    EXPECT_EQ(economy(), std::tuple(16.0, 47, 1552));
}

TEST_F(ShellTest, MusicThatWasSwitchedOffStaysOffAcrossTheBackground) {
    presetSave([](Disk& disk) { disk.setIsBgmOn(false); });
    launchToMenu();
    AudioCapture audio;
    device->deactivate();
    device->activate();
    EXPECT_EQ(peakOfNextSecond(audio), 0);
    // The track is still listed although its peak is 0: music that is off is muted, not stopped.
    EXPECT_EQ(device->state()["sounds"], Value(Value::Array{"BGM_GAME"}));
}

TEST_F(ShellTest, WhatWasEarnedSinceTheLastSavePointSurvivesLeaving) {
    launchToMenu();
    // Changes the coins in memory; leaving the app has to write them. The second amount checks the
    // same for closing.
    G::i().disk->setCoins(12);
    device->deactivate();
    EXPECT_EQ(saveOnDisk()["KEY_COINS"], Value(12));
    G::i().disk->setCoins(34);
    device->close();
    EXPECT_EQ(saveOnDisk()["KEY_COINS"], Value(34));
}

TEST_F(ShellTest, ASaveThatFailsDuringStartUpShowsTheBannerAndIsRetried) {
    // A file inside it turns this path into a folder, so the save cannot be written under that
    // name.
    const std::string obstacle = folder / "storage/flitwen.savtmp";
    Files::write(obstacle + "/file", {});
    options.locale = "de-DE";
    launch();
    stepUntilShown("saveError");
    EXPECT_FALSE(G::i().stateMainGpu) << "the banner shows as soon as it exists";
    stepUntilGone("launch");
    device->step(5);
    EXPECT_EQ(device->node("saveError").text, "Fehler\nWenig freie Speicher");
    EXPECT_EQ(device->shot().getPixel32(2, 2), 0xFFCC0000);

    // The obstacle is still there at the tap. Once it is gone, the save made on leaving succeeds
    // and takes the banner away.
    device->tap("saveError");
    Files::remove(obstacle);
    device->deactivate();
    EXPECT_FALSE(device->find("saveError"));
    EXPECT_EQ(saveOnDisk()["KEY_NUM_LAUNCHES"], Value(1));
}

TEST_F(ShellTest, ABrokenInstallationEndsWithTheFilesNameAndKeepsTheProgress) {
    presetSave([](Disk& disk) { disk.setCoins(77); });
    for (const char* file : {"localization.csv", "symbols_640x1136.qx", "images_640x960.qx"}) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(platform::concat(file, missing ? " missing" : " cut short"));
            // Asked for in each round, because the round before left a file missing or cut short.
            const std::string path = useOwnAppFolder() + '/' + file;
            const platform::Bytes whole = Files::read(path);
            Files::remove(path);
            // Keeps a thirtieth: of 3000 bytes the first 100 remain.
            if (!missing) Files::write(path, platform::ByteView(whole).first(whole.size() / 30));
            EXPECT_THAT([&] { launchToMenu(); },
                        testing::ThrowsMessage<platform::FatalError>(HasSubstr(file)));
            EXPECT_EQ(saveOnDisk()["KEY_COINS"], Value(77));
        }
    }
}

TEST_F(ShellTest, ASymbolPackThatStillParsesButNoLongerFitsTheScreensIsNamedToo) {
    launchToMenu();
    // Taken from the running game, so that the pack can be opened here and closed again with the
    // same cipher.
    const auto cipher = G::i().pm->profile().crypto;
    const std::string path = useOwnAppFolder() + "/symbols_640x1136.qx";
    platform::Bytes whole = Files::read(path);
    cipher->decrypt(whole);

    // A member's name, a member's kind, a picture's name, and every list of members.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"btnStart", "btnStars"},
        {"type=\"TextField\"", "type=\"TextFielt\""},
        {"btn_menu", "btn_kenu"},
        {"childs>", "chilts>"}};
    // Each replacement is as long as the original, so nothing in the pack shifts. "childs>" occurs
    // in opening and closing tags alike, so the tags still pair up and the text still parses.
    for (const auto& [intact, damaged] : damages) {
        SCOPED_TRACE(damaged);
        platform::Bytes bytes = platform::toBytes(platform::asBytes(
            zel::StringUtil::replaceAll(platform::asText(whole), intact, damaged)));
        // Encrypted again, so that the launch gets past the decryption and fails at the screens.
        cipher->encrypt(bytes);
        Files::write(path, bytes);
        EXPECT_THAT([&] { launchToMenu(); },
                    testing::ThrowsMessage<platform::FatalError>(HasSubstr(path)));
    }
}

TEST_F(ShellTest, AStartUpStepThatFailsEndsTheAppInsteadOfLeavingTheBarHanging) {
    launch();
    run(9);
    // The tenth step draws for the version check before it starts the pack load.
    platform::Random::i().script = []() -> double { throw std::runtime_error("no luck"); };
    // The error thrown inside the step has to come out as a FatalError that still carries its
    // text.
    EXPECT_THAT([&] { run(1); },
                testing::ThrowsMessage<platform::FatalError>(HasSubstr("no luck")));
}

TEST_F(ShellTest, WithoutItsSoundPackTheGameRunsSilent) {
    Files::write(useOwnAppFolder() + "/sounds.qx", platform::asBytes("not a pack"));
    LogCapture log;
    // Unlike a broken picture or symbol pack, this one must not end the launch; the log names the
    // file instead.
    launchToMenu();
    AudioCapture audio;
    EXPECT_EQ(peakOfNextSecond(audio), 0);
    EXPECT_TRUE(log.contains("sounds.qx"));
}

TEST_F(ShellTest, NoKeyReachesTheLog) {
    presetSave([](Disk& disk) { disk.setPlayerName("Ada"); });
    LogCapture log;
    launchToMenu();
    // Waits for open requests, so that what they log is captured before the search.
    device->settle();
    const platform::Settings& settings = platform::Settings::i();
    // Proves that the capture works; without it, an empty log would pass the checks below.
    EXPECT_TRUE(log.contains("[Main::initFlurry]"));
    for (const char* key : {"ciphers.save_key", "analytics.android_key", "score_server.key"}) {
        EXPECT_FALSE(log.contains(settings.text(key))) << key;
    }
    // These keys are numbers, so the search is for their decimal digits.
    for (const char* key : {"ciphers.image_pack_key", "ciphers.sound_pack_key"}) {
        EXPECT_FALSE(log.contains(std::to_string(settings.integer(key)))) << key;
    }
}

}  // namespace
}  // namespace test
