/*
 * Plays whole launches of the game on a driven device against a local server, and checks what the
 * ads, the house ad, shared scores and the save do. A test changes the options, the served
 * documents or the stored files first and then launches, since a launch is what picks them up.
 * launchOnline() leads to the menu with the documents fetched, and play() from there to a
 * game-over screen. Storage lasts from one launch to the next within a test, which several tests
 * build on and others undo by removing files.
 */
#include <gmock/gmock.h>

#include "Journey.h"
#include "app/Disk.h"
#include "app/G.h"
#include "app/MediationMasterFw.h"
#include "app/Sharing.h"
#include "app/SoundPlayer.h"
#include "platform/codec/Json.h"
#include "platform/codec/Picture.h"
#include "platform/extensions/AdColonyStandIn.h"
#include "platform/extensions/VungleStandIn.h"
#include "platform/host/Files.h"
#include "servers/LocalServer.h"
#include "support/Paths.h"
#include "zel/vantrel/Vantrel.h"

namespace test {
namespace {

namespace Files = platform::Files;
using flitwen::G;
using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;

// Counted in frames, the unit of device->step() and run().
constexpr int SECOND = 60;
constexpr int FREE_COINS = 51;

// Valid lenient JSON of at least that many bytes, mostly of keys that no adapter knows.
std::string bloatedConfiguration(size_t bytes) {
    std::string json = R"({ // the known networks first
        "AdMob": {"p": 2, "w": 0x3, "extra": [1, 2,], "note": "keep out"},
        "vungle": {"p": "high", "w": 1},
        "adcolony": 7,)";
    // The size is tested before a key is added, so the text passes the wanted size by one entry at
    // most, and the closing brace. The comma left before that brace is one of the things only a
    // lenient parser takes.
    for (int key = 0; json.size() < bytes; ++key) {
        json += platform::concat(R"("unknown)", key, R"(": {"p": 1, "w": [)", key, "]},\n");
    }
    return json + "}";
}

class AdsTest : public Journey {
protected:
    AdsTest() {
        options.settingsFile = server.settings.file();
        presetSave([](flitwen::Disk& disk) { disk.setPlayerName("Wren"); });
    }

    // The documents arrive while the launch screen still shows.
    void launchOnline() {
        launch();
        while (!G::i().houseAd) device->step();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(device->settle());
        stepUntilGone("launch");
        device->step(SECOND);
    }

    // From the menu or the game-over screen to a game-over screen whose buttons work.
    void play(int secondsOfFlight) {
        device->tap("btnStart");
        device->step(SECOND);
        device->setCollisions(false);
        // Four flaps a second, and one more because the end is included: play(0) flaps once,
        // play(51) 205 times. Once the flaps stop, the game runs to its end by itself.
        for (int flap = 0; flap <= 4 * secondsOfFlight; ++flap) {
            device->key(platform::KeyCode::LEFT);
            run(SECOND / 4);
        }
        stepUntilShown("stateGameOverGpu");
        device->step(2 * SECOND);
    }

    // Of one kind since the last call, each as the values of the given fields.
    std::vector<std::string> events(std::string_view kind, std::vector<std::string> fields) {
        std::vector<std::string> found;
        // Reading the events takes them from the device, those of other kinds too. Asking for ads
        // and then for links would therefore find no links, and a call whose result is ignored
        // serves to clear what came before.
        for (const auto& event : device->events()) {
            if (event.kind != kind) continue;
            std::string& line = found.emplace_back();
            for (const std::string& field : fields) {
                line += (line.empty() ? "" : " ") + event.fields.at(field).asText();
            }
        }
        return found;
    }

    std::vector<std::string> adEvents() { return events("ad", {"placement", "action"}); }
    static int coins() { return G::i().disk->coins(); }

    LocalServer server;
};

TEST_F(AdsTest, AnInterstitialNeedsFourGamesAndFiftySecondsAndGivesTheBannerBack) {
    launchOnline();
    // The long flight comes first, so the fifty seconds are over from the first game on and only
    // the number of games holds the interstitial back.
    for (const int seconds : {51, 0, 0}) {
        play(seconds);
        ASSERT_FALSE(device->find("interstitial"));
    }
    // Drops the events of the first three games, so that the list below is the fourth game's
    // alone.
    adEvents();
    play(0);
    // The banner goes for the flight, returns at game over and makes way again for the
    // interstitial.
    EXPECT_THAT(adEvents(),
                ElementsAre("banner hide", "banner show", "banner hide", "interstitial show"));

    // Neither the key nor the tap on the button beneath may start a game while the interstitial is
    // up; the check that the game is still over proves it.
    device->key(platform::KeyCode::SPACE);
    device->tap("stateGameOverGpu/btnStart");
    device->tap("adClose");
    EXPECT_THAT(adEvents(), ElementsAre("interstitial close", "banner show"));
    EXPECT_TRUE(device->state()["game"]["over"].asBool());

    // Now the time holds it back: the fourth short game is enough in number but comes too soon,
    // and the long fifth one brings the interstitial.
    for (const int seconds : {0, 0, 0, 0, 51}) {
        play(seconds);
        ASSERT_EQ(isShown("interstitial"), seconds > 0);
    }
}

TEST_F(AdsTest, AVideoPaysFromFourFifthsWatchedAndTheMusicReturnsEitherWay) {
    server.putDocument("default_video.txt", R"({"vungle": {"p": 1, "w": 1}})");
    launchOnline();
    play(0);
    // Just below the limit and exactly on it. Both videos start from the same game-over screen, so
    // the button has to work again after the first.
    for (const double watched : {0.79, 0.8}) {
        platform::VungleStandIn::i().video.endsAtFraction = watched;
        const int before = coins();
        device->tap("stateGameOverGpu/btnFreeCoins");
        device->step(3 * SECOND);
        EXPECT_TRUE(device->find("video"));
        EXPECT_FALSE(flitwen::SoundPlayer::i().isBgmOn());

        stepUntilGone("video");
        EXPECT_TRUE(flitwen::SoundPlayer::i().isBgmOn());
        EXPECT_EQ(coins() - before, watched < 0.8 ? 0 : FREE_COINS);
        EXPECT_EQ(isShown("stateGetGpu"), watched >= 0.8);
    }
    EXPECT_EQ(device->node("numericTotalCoin").text, platform::concat('@', coins()));
    // The coins have to be in the file as soon as the video is gone, not only when the game
    // closes.
    EXPECT_EQ(saveOnDisk()[flitwen::Disk::KEY_COINS], Value(coins()));
}

TEST_F(AdsTest, ANetworkWithoutAnIdentifierTakesNoPartAndADesktopShowsNoAds) {
    const std::string settings = folder / "settings.toml";
    // TOML refuses a table that is defined twice, so this works only while the offline settings
    // have no [ads] table of their own.
    Files::write(settings, platform::asBytes(Files::readText(offline.file()) +
                                             "\n[ads]\nvungle_app = ''\nadmob_banner_unit = ''\n"));
    options.settingsFile = settings;
    launchOnline();
    EXPECT_EQ(G::i().mediationMaster->videoMediation->cur().className(),
              "AdColonyFullScreenAdapter");
    EXPECT_EQ(platform::AdColonyStandIn::i().options, "version=1.0.6,store:google");
    EXPECT_THAT(adEvents(), IsEmpty());

    // Without the overrides from above, so that it is the host that keeps the ads away.
    options.settingsFile = server.settings.file();
    options.host = platform::HostKind::windows;
    launchOnline();
    EXPECT_FALSE(G::i().mediationMaster->videoMediation);
    EXPECT_THAT(adEvents(), IsEmpty());
}

TEST_F(AdsTest, TheBannerCoversNoButton) {
    const auto expectClear = [this](std::string_view screen) {
        const platform::Rect banner = device->node("classic/banner").rect;
        for (const drive::Node& node : device->tree()) {
            // The last part of the path: "stateMainGpu/btnStart" gives "btnStart". Without a
            // slash, npos + 1 wraps around to 0 and the whole path is the name.
            const std::string name = node.path.substr(node.path.rfind('/') + 1);
            if (!node.path.starts_with(screen) || !name.starts_with("btn")) continue;
            EXPECT_TRUE(node.rect.intersected(banner).isEmpty()) << node.path;
        }
    };
    for (const auto& [width, height] : {std::pair{320, 480}, {720, 1280}, {800, 1280}}) {
        SCOPED_TRACE(width);
        options.screen = {width, height};
        launchOnline();
        // The first launch shows no house ad, but a later one of this loop may, and it would take
        // the taps meant for the menu.
        if (device->find("houseAd")) device->tap("houseAd/closeButton");
        expectClear("stateMainGpu");
        play(0);
        expectClear("stateGameOverGpu");
    }
}

TEST_F(AdsTest, TheHouseAdWaitsForTheSecondLaunchAndComesOnceADay) {
    launchOnline();
    EXPECT_FALSE(device->find("houseAd"));

    launchOnline();
    device->tap("houseAd/picture");
    EXPECT_THAT(events("url", {"url"}), ElementsAre("https://apps.example.com/quendra"));
    EXPECT_FALSE(device->find("houseAd"));

    launchOnline();
    EXPECT_FALSE(device->find("houseAd"));
    // 25 hours in milliseconds, which puts the next launch more than a day after the last view.
    options.now += 25 * 3'600'000;
    launchOnline();
    device->tap("houseAd/closeButton");
    EXPECT_THAT(events("url", {"url"}), IsEmpty());
    EXPECT_FALSE(device->find("houseAd"));
}

// Backs two frames apart: the one that closed the house ad leaves the rest no double back.
TEST_F(AdsTest, ABurstOfBacksThatClosesTheHouseAdLeavesTheGameRunning) {
    launchOnline();
    // The house ad comes with the second launch at the earliest, so the first one only prepares
    // for it.
    launchOnline();
    ASSERT_TRUE(device->find("houseAd"));
    takeReports();
    for (int press = 0; press < 3; ++press) {
        pressBack();
        run(2);
    }
    EXPECT_FALSE(device->find("houseAd"));
    EXPECT_THAT(takeReports(), IsEmpty());

    // The pause parts these presses from the burst. Two backs with no frame between them are then
    // a double back, which does leave the game.
    pass(0.3);
    pressBack();
    pressBack();
    EXPECT_THAT(takeReports(), ElementsAre("exit"));
}

// Each of these opened when it was the house ad's link, and each would run or reach something other
// than the store or a site, or hide what it is.
TEST_F(AdsTest, AHouseAdOpensOnlyAWellFormedLinkToASiteOrTheStore) {
    constexpr std::string_view SHIPPED = "https://apps.example.com/quendra";
    const std::string document = Files::readText(server.documents / "vantrel-android-default.txt");
    // Serves the shipped document with another link, taps the ad and returns the links that were
    // opened. The shipped link has to occur in the document, because replace() throws when find()
    // gives npos.
    const auto tapAdLinkingTo = [&](std::string_view link) {
        server.putDocument(
            "vantrel-android-default.txt",
            std::string(document).replace(document.find(SHIPPED), SHIPPED.size(), link));
        // The views are kept in this save. With it in place the ad would already have been seen
        // today and would not show for the next link.
        Files::remove(Files::storagePath("vantrel.sav"));
        launchOnline();
        // Keeps an ad that did not show apart from one that opened nothing, as the latter is what
        // the tests for an empty list are after.
        if (!isShown("houseAd")) return std::vector<std::string>{"no ad"};
        device->tap("houseAd/picture");
        EXPECT_FALSE(isShown("houseAd")) << link;
        return events("url", {"url"});
    };
    // Uses up the first launch, which shows no house ad.
    launchOnline();

    // The shipped link must open, or the empty lists below would prove nothing.
    EXPECT_THAT(tapAdLinkingTo(SHIPPED), ElementsAre(SHIPPED));
    for (const std::string_view link :
         {"https:///etc/passwd", "http://", "https://apps.example.com/&#10;quendra",
          "market://details?id=x\u202E", "https://user:pw@apps.example.com/quendra"}) {
        EXPECT_THAT(tapAdLinkingTo(link), IsEmpty()) << link;
    }
}

// Each of these was fetched as the house ad's picture.
TEST_F(AdsTest, AHouseAdPictureIsFetchedOnlyFromAWellFormedWebAddress) {
    const std::string document = Files::readText(server.documents / "vantrel-android-default.txt");
    const std::string_view shipped = "${BASE_URL}quendra.png";
    // The server's address ends with a slash, so host holds the name, the port and that slash, and
    // a path can follow directly.
    const std::string host = server.url().substr(std::string_view("http://").size());
    const auto showsAdFrom = [&](const std::string& address) {
        server.putDocument(
            "vantrel-android-default.txt",
            std::string(document).replace(document.find(shipped), shipped.size(), address));
        // A picture cached for an earlier address would show again without being fetched. Only the
        // player's save stays, so that the game does not count as launched for the first time.
        for (const std::string& name : Files::list(folder / "storage")) {
            if (name != "flitwen.sav") Files::remove(Files::storagePath(name));
        }
        launchOnline();
        // The two saves make two files, so a third one is the picture.
        const bool cached = Files::list(folder / "storage").size() > 2;
        EXPECT_EQ(cached, isShown("houseAd")) << address;
        return isShown("houseAd");
    };
    launchOnline();

    EXPECT_TRUE(showsAdFrom(server.url() + "config/quendra.png"));
    for (const std::string& address :
         {"http://user:pw@" + host + "config/quendra.png", "http://@" + host + "config/quendra.png",
          server.url() + "config/quendra.png?\u202E", server.url() + "config/%zz/../quendra.png"}) {
        EXPECT_FALSE(showsAdFrom(address)) << address;
    }
}

TEST_F(AdsTest, AHouseAdPictureNamedAsASaveOfTheGameIsShownButNotCached) {
    constexpr std::string_view SHIPPED = "quendra.png";
    const std::string picture = Files::readText(server.documents / SHIPPED);
    const std::string document = Files::readText(server.documents / "vantrel-android-default.txt");
    for (const std::string_view name : {"flitwen.sav.bad", "flitwen_sound.sav"}) {
        server.putDocument(name, picture);
        server.putDocument(
            "vantrel-android-default.txt",
            std::string(document).replace(document.find(SHIPPED), SHIPPED.size(), name));
        launchOnline();
        // The first of these launches shows no ad yet, so there a picture that is ready has to do.
        EXPECT_TRUE(G::i().houseAd->isReady() || isShown("houseAd")) << name;
        EXPECT_FALSE(Files::exists(Files::storagePath(name))) << name;
        Files::remove(Files::storagePath("vantrel.sav"));
    }
}

// At 16 times the box's pixels, a 91 KiB picture of 4900 by 6560 would pass there, and take some
// 300 MB to decode at every launch.
TEST_F(AdsTest, OnTheLargestViewportTheShippedPictureShowsAndAVastOneIsRefusedUndecoded) {
    options.screen = {1536, 2048};
    launchOnline();
    EXPECT_TRUE(G::i().houseAd->isReady());

    server.putDocument("quendra.png",
                       Files::readText(sourcePath("tests/support/pictures/vast_portrait.png")));
    // With the shipped picture still in the cache, the new one would not be fetched.
    Files::remove(Files::storagePath("quendra.png"));
    // Not launchOnline(), because the log has to be captured from before the house ad is made.
    launch();
    const LogCapture log;
    while (!G::i().houseAd) device->step();
    ASSERT_TRUE(device->settle());
    device->step();
    EXPECT_FALSE(G::i().houseAd->isReady());
    EXPECT_FALSE(Files::exists(Files::storagePath("quendra.png")));
    // The message tells a picture refused for its size from one that merely failed to arrive,
    // which would pass the two checks above as well.
    EXPECT_TRUE(log.contains("a picture of 4900x6560 is far larger"));
}

TEST_F(AdsTest, ASharedScoreCarriesTheServersLinkAndThePlayAreaAndEarnsNothing) {
    server.putDocument("flitwen_share_url.txt", "https://example.com/New");
    options.screen = {480, 800};
    launchOnline();
    play(0);
    device->step(3 * SECOND);
    // Taken after the game, so that only sharing could still change it.
    const int before = coins();
    // The screen and the button's place are recorded before the share dialog opens, and the
    // picture is compared with them.
    const platform::BitmapData screen = device->shot();
    const platform::Point button = device->node("stateGameOverGpu/btnStart").rect.center();

    device->tap("btnTwitter");
    device->tap("sharePost");
    EXPECT_THAT(events("share", {"service", "message"}),
                ElementsAre("TWITTER I just scored 0 pts in #Flitwen! https://example.com/New"));
    EXPECT_EQ(coins(), before);

    // The play area is one and a half times the picture, below a margin of 40 pixels.
    const auto picture =
        platform::Picture::decode(Files::read(Files::documentsPath("Share0001.png")));
    ASSERT_EQ(picture->rect(), (platform::Rect{0, 0, 320, 480}));
    // From the screen to the picture: a button centred at y 640 would be in row (640 - 40) / 1.5 =
    // 400.
    const int row = platform::toInt((button.y - 40) / 1.5);
    int alike = 0;
    for (int x = 0; x < 320; ++x) {
        // Compares each pixel of the row with the one on the screen that its centre falls on:
        // pixel 10 has its centre at 10.5, which is 15.75 on the screen.
        alike += picture->getPixel32(x, row) ==
                 screen.getPixel32(platform::toInt((x + 0.5) * 1.5),
                                   platform::toInt((row + 0.5) * 1.5) + 40);
    }
    // Scaling can blend pixels at edges, so up to 19 of the 320 may differ.
    EXPECT_GT(alike, 300);
}

// Each of these was taken as the share link.
TEST_F(AdsTest, AShareLinkWithAUserPartOrAHostThatDoesNotParseIsNotShared) {
    for (const std::string_view link :
         {"http://@/", "http://[::1/", "https://user:pw@evil.example:99999/x",
          "https://%00%0a@e.example/"}) {
        server.putDocument("flitwen_share_url.txt", link);
        // Clears the link kept from the launch before, so that the one shared below is not merely
        // a leftover. A refused link shows as the default one in the message.
        presetSave([](flitwen::Disk& disk) { disk.setMediationShareURL(std::nullopt); });
        launchOnline();
        if (isShown("houseAd")) device->tap("houseAd/closeButton");
        play(0);
        device->step(3 * SECOND);
        device->tap("btnTwitter");
        device->tap("sharePost");
        EXPECT_THAT(
            events("share", {"message"}),
            ElementsAre("I just scored 0 pts in #Flitwen! https://video.example.com/flitwen"))
            << link;
    }
}

TEST_F(AdsTest, TheSaveKeepsOnlyTheNumbersOfKnownNetworksAndAWebLink) {
    constexpr size_t SMALL_SAVE_BYTES = 4 << 10;
    const std::string saveFile = folder / "storage/flitwen.sav";
    // The whole text is put in lower case before it is parsed, which is why "AdMob" is expected as
    // "admob" below.
    const Value bloated =
        platform::Json::parseLenient(platform::toLower(bloatedConfiguration(3 << 20)));

    // A save of an older build, on a host that starts no ads.
    presetSave([&bloated](flitwen::Disk& disk) {
        disk.setMediationVideo(bloated);
        disk.setMediationBanner(bloated);
        disk.setMediationShareURL("javascript:" + std::string(1 << 20, 'x'));
    });
    // As no ads start here, the launch itself has to trim the save.
    options.host = platform::HostKind::windows;
    launchToMenu();
    EXPECT_LT(Files::read(saveFile).size(), SMALL_SAVE_BYTES);
    Value save = saveOnDisk();
    // For videos, "admob" goes like the unknown keys. The p of "vungle" is text and is dropped
    // while its w stays, and "adcolony", a bare 7, becomes an empty object.
    EXPECT_EQ(platform::Json::print(save["KEY_MEDIATION_VIDEO"]),
              R"({"adcolony":{},"vungle":{"w":1}})");
    // The hexadecimal 0x3 is read as 3, and the list and the note beside it are gone.
    EXPECT_EQ(platform::Json::print(save["KEY_MEDIATION_BANNER"]), R"({"admob":{"p":2,"w":3}})");
    EXPECT_EQ(save["KEY_MEDIATION_SHARE_URL"], Value("https://video.example.com/flitwen"));

    // Documents that are fetched: one under the limit and one of megabytes.
    server.putDocument("default_banner.txt", bloatedConfiguration(6 << 10));
    server.putDocument("default_full.txt", bloatedConfiguration(3 << 20));
    options.host = platform::HostKind::android;
    launchOnline();
    EXPECT_LT(Files::read(saveFile).size(), SMALL_SAVE_BYTES);
    save = saveOnDisk();
    EXPECT_EQ(platform::Json::print(save["KEY_MEDIATION_BANNER"]), R"({"admob":{"p":2,"w":3}})");
    // The document of 3 MiB was not taken: it would have given p 2 and w 3, as the smaller one did
    // for the banner.
    EXPECT_EQ(platform::Json::print(save["KEY_MEDIATION_FULL"]), R"({"admob":{"p":1,"w":1}})");
}

TEST_F(AdsTest, ADebugBuildOnAMacKeepsEveryCapture) {
    options.host = platform::HostKind::mac;
    options.debugBuild = true;
    launchToMenu();
    // An empty file takes the second number. The first capture gets 0001, and the next has to pass
    // over 0002 and leave it empty.
    Files::write(Files::documentsPath("Flitwen0002.png"), {});
    G::i().sharing->capture();
    G::i().sharing->capture();
    EXPECT_THAT(Files::read(Files::documentsPath("Flitwen0002.png")), IsEmpty());
    EXPECT_TRUE(Files::isFile(Files::documentsPath("Flitwen0001.png")));
    EXPECT_TRUE(Files::isFile(Files::documentsPath("Flitwen0003.png")));
}

}  // namespace
}  // namespace test
