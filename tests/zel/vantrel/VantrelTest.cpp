/*
 * Plays whole launches of a house ad against a scripted server, from fetching the document through
 * choosing an app and caching its picture to showing it and handling a touch. A test serves a
 * document, calls launch and compares the returned outcome, then looks at requests, storage or the
 * stage. Launches hand on their state through the storage folder, where the save and the pictures
 * lie. Random draws come from a member that tests change to decide whether saved data is reused.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "servers/ScriptedServer.h"
#include "support/Paths.h"
#include "support/StandIns.h"
#include "zel/vantrel/Vantrel.h"

namespace {

namespace Files = platform::Files;
using platform::concat;
using platform::Rect;
using test::StandIns;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// High enough that tests about other things do not run into a limit, as long as they show the ad
// fewer than nine times.
constexpr const char* GENEROUS = R"(<Limit day="9" week="9"/>)";
constexpr double DAY_SECONDS = 86400;

class VantrelTest : public testing::Test {
protected:
    VantrelTest() {
        server.settings.apply();
        // The script reads the member at the time of the draw, so a test can change it between
        // launches.
        platform::Random::i().script = [this] { return draw; };
        servePicture("/a.png");
    }

    void servePicture(const std::string& path, int width = 20, int height = 10) {
        const platform::Bytes png = platform::Picture::encodePng({width, height});
        server.reply(path, std::string(platform::asText(png)));
    }

    // The server's address already ends in a slash, so the tail is joined on without one.
    std::string image(std::string_view tail, int w = 1, int h = 1) const {
        return concat("<Image w='", w, "' h='", h, "' url='", server.url(), tail, "'/>");
    }

    std::string app(std::string_view id, std::string_view attributes = "weight='1'",
                    std::string_view limit = GENEROUS,
                    std::optional<std::string> images = {}) const {
        // Leaving out the images gives the app one picture, a.png, while an empty string gives it
        // none.
        return concat("<App id='", id, "' url='https://example.com/", id, "' ", attributes, '>',
                      limit, "<Images>", images.value_or(image("a.png")), "</Images></App>");
    }

    // Returns the document.
    std::string serve(std::string_view apps, std::string_view limit = GENEROUS) {
        std::string document = concat("<Ads>", limit, "<Apps>", apps, "</Apps></Ads>");
        // This is the address without a country. A launch asks for the one with a country first,
        // such as ads_de.txt, and comes here when that is not served.
        server.reply("/config/ads.txt", document);
        return document;
    }

    // Another launch, on a screen of 500 by 1000. Tells which app is ready, or why none is.
    std::string launch(std::optional<std::string> country = "US", double boxWidth = 400,
                       double boxHeight = 800) {
        // Requests left from before are dropped, so what a test takes afterwards belongs to this
        // launch alone.
        server.takeRequests();
        heard.clear();
        // A new object replaces the one of the launch before, so what it knows of earlier launches
        // comes from storage. The name given here is that of another save in the same folder,
        // which pictures must not replace.
        ad = std::make_unique<zel::Vantrel>(std::initializer_list<std::string_view>{"flitwen.sav"});
        ad->init(
            server.url() + "config/ads", [](std::string_view s) { return s == "installed"; },
            classic::Stage::i(), boxWidth, boxHeight, 500, 1000, true, 0, 1);
        ad->onCached.add([this] { heard += ad->chosenApp->id; });
        // A failure without a sender is told apart as "no image". An empty outcome means that
        // neither signal came, as when the document itself is not taken.
        ad->onCacheFailed.add(
            [this](zel::Vantrel* from) { heard += from ? "failed" : "no image"; });
        ad->start(std::move(country));
        // A cached picture is decoded at the next frame, and may be fetched again after that.
        for (int frames = 0; frames < 2; ++frames) {
            EXPECT_TRUE(platform::HttpRequest::settle());
            run.step();
        }
        return std::exchange(heard, {});
    }

    static std::vector<std::string> storage() {
        return Files::list(platform::Device::i().storageFolder);
    }

    static size_t saveBytes() { return Files::read(Files::storagePath("vantrel.sav")).size(); }

    test::TestRun run;
    StandIns standIns;
    test::ScriptedServer server;
    // From 0.5 up, nothing saved is reused.
    double draw = 0.5;
    std::unique_ptr<zel::Vantrel> ad;
    std::string heard;
};

TEST_F(VantrelTest, PicksByWeightAmongAppsThatAreNotInstalled) {
    // With a draw of 0.5, weights 1 and 3 give a point of 2 out of 4, which is past a's share of 1
    // and picks b; weights 3 and 1 pick a. The alternates are split at commas without trimming, so
    // " installed" is not the installed scheme and the app stays in the choice. A second Apps
    // element is read as well.
    const std::pair<std::string, const char*> cases[] = {
        {app("a") + app("b", "weight='3'"), "b"},
        {app("a", "weight='3'") + app("b"), "a"},
        {app("a", "") + app("b", ""), "a"},
        {app("a", "weight='heavy'") + app("b"), "a"},
        {app("a", "weight='9' scheme='installed'") + "</Apps><Apps>" + app("b"), "b"},
        {app("a", "schemeAlternates='x,installed'"), "failed"},
        {app("a", "schemeAlternates='x, installed'"), "a"},
        {app("a", "", ""), "failed"},
        {app("a", "", GENEROUS, image("a.png", 0, 5)), "no image"},
        {app("a", "", GENEROUS, image("missing.png")), "failed"},
        {"<unclosed>", ""},
    };
    for (const auto& [apps, outcome] : cases) {
        serve(apps);
        EXPECT_EQ(launch(), outcome) << apps;
    }
    // The last row's document does not parse and must not replace the saved one, which still reads
    // back with its single Apps element.
    EXPECT_EQ(platform::Xml::parse(*ad->disk.savedData()).childrenNamed("Apps").size(), 1);

    // Without a limit for all apps together the document is not taken, and neither signal comes.
    serve(app("a"), "");
    EXPECT_EQ(launch(), "");
}

TEST_F(VantrelTest, ADocumentOrPictureFarLargerThanAnyRealOneIsNotTaken) {
    // This is 3 MB of spaces. big.png is not served yet, so a document that was taken would end in
    // "failed" and not in silence.
    const std::string padding(3 << 20, ' ');
    serve(app("a", "", GENEROUS, image("big.png")) + "<!--" + padding + "-->");
    EXPECT_EQ(launch(), "");

    serve(app("a", "", GENEROUS, image("big.png")));
    const platform::Bytes png = platform::Picture::encodePng({20, 10});
    // The bytes begin with a whole valid picture, so the refusal comes from the size and not from
    // the content.
    server.reply("/big.png", std::string(platform::asText(png)) + padding);
    EXPECT_EQ(launch(), "failed");
    EXPECT_THAT(storage(), ElementsAre("vantrel.sav"));
}

TEST_F(VantrelTest, PicksTheFirstPictureThatIsNearestInArea) {
    // The screen of 500 by 1000 has an area of 500,000. The first picture, at 160,000, is 340,000
    // away and the others, at 640,000, are 140,000 away, so they win and the earlier of the two is
    // taken. The first and last are not served, so choosing either would end in "failed".
    serve(
        app("a", "", GENEROUS,
            image("half.png", 400, 400) + image("a.png", 800, 800) + image("same.png", 800, 800)));
    EXPECT_EQ(launch(), "a");
}

TEST_F(VantrelTest, KeepsToTheLimitsOfEachAppAndOfAllTogether) {
    // The fraction is cut off: 2.9 a week allows two views, not three.
    const char* once = "<Limit day='1' week='2.9'/>";
    serve(app("a", "", once) + app("b", "", once) + app("c", ""), "<Limit day='2' week='5'/>");
    // Days 0 and 1 use up both weekly views of a and b and four of the five for all. On day 2 the
    // app c takes the fifth, so nothing is left until day 7. By then the two views of day 0 have
    // left the window, and a and b have one view each to spare again, within the two a day for
    // all.
    const std::vector<std::string> days[] = {{"a", "b"}, {"a", "b"}, {"c"}, {},
                                             {},         {},         {},    {"a", "b"}};
    for (const auto& expected : days) {
        std::vector<std::string> shown;
        for (int launches = 0; launches < 3; ++launches) {
            const std::string ready = launch();
            // The outcome is then a failure text or empty, not an app that was shown.
            if (!ad->isReady()) continue;
            shown.push_back(ready);
            ad->show();
            EXPECT_FALSE(ad->isReady());
        }
        EXPECT_EQ(shown, expected) << "day " << &expected - days;
        // One step moves the clock a whole day, so views of the day before no longer count for the
        // daily limits.
        run.step(1, DAY_SECONDS);
    }
}

TEST_F(VantrelTest, LaterLaunchesReuseThePictureTheDocumentAndTheFirstCountry) {
    serve(app("a"));
    launch("KR");
    EXPECT_THAT(storage(), ElementsAre("a.png", "vantrel.sav"));

    EXPECT_EQ(launch("DE"), "a");
    // The document is fetched again, but the picture is not: it came from the cache.
    EXPECT_THAT(server.takeRequests(), ElementsAre("/config/ads_de.txt", "/config/ads.txt"));

    draw = 0.49;
    EXPECT_EQ(launch("DE"), "a");
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    int draws = 0;
    // The first draw takes up the saved country and the later ones leave the saved document alone.
    // The request is for KR, so the launches with DE did not replace the first country.
    platform::Random::i().script = [&draws] { return draws++ == 0 ? 0.49 : 0.5; };
    launch(std::nullopt);
    EXPECT_THAT(server.takeRequests(), ElementsAre("/config/ads_kr.txt", "/config/ads.txt"));
}

// Under the document limit, and unknown to the house ads, but 60 levels deep: each level would be
// printed as two more spaces before each of its 7,000 elements.
std::string deeplyNested() {
    // The text has 60 times 7 bytes of nesting and 7,000 times 4 bytes of elements, 28,420 in all.
    // Printed with 120 spaces before each element, it would grow by 840,000.
    std::string nested;
    for (int level = 0; level < 60; ++level) nested += "<x>";
    for (int element = 0; element < 7000; ++element) nested += "<e/>";
    for (int level = 0; level < 60; ++level) nested += "</x>";
    return nested;
}

TEST_F(VantrelTest, TheDocumentIsSavedAsItCameAndReusedFromThere) {
    // Printed inside double quotes, each of these would have to become &quot;, which turns 30,000
    // bytes into 180,000.
    const std::string quotes(30'000, '"');
    for (const std::string& apps :
         {app("a") + deeplyNested(), app("a", concat("weight='1' note='", quotes, "'"))}) {
        const std::string document = serve(apps);
        // Guards the test itself: the document has to stay below 32 KB, or the launch would be
        // testing a refusal by size.
        ASSERT_LT(document.size(), 32 << 10);
        EXPECT_EQ(launch(), "a");
        EXPECT_LT(saveBytes(), document.size() + 100);

        draw = 0.49;
        EXPECT_EQ(launch(), "a");
        EXPECT_THAT(server.takeRequests(), IsEmpty());
        EXPECT_EQ(ad->disk.savedData(), document);
        draw = 0.5;
    }
}

// Each view records the app's id, so one long id would take the save past 64 KB in a few views.
TEST_F(VantrelTest, AnAppWhoseIdCouldSwellTheSaveIsNeverShown) {
    // An id of 256 bytes adds 1,280 bytes over five views, while one of 12,000 would add 60,000 on
    // top of the document, which holds the id twice.
    for (const auto& [id, shown] :
         {std::pair{std::string(256, 'a'), true}, {std::string(12'000, 'b'), false}}) {
        serve(app(id, "weight='1'", "<Limit day='9' week='60'/>"));
        for (int views = 0; views < 5; ++views) {
            EXPECT_EQ(launch() == id, shown) << id.size() << "-byte id, view " << views;
            if (ad->isReady()) ad->show();
        }
        EXPECT_EQ(ad->disk.countSpecificAppViewInDays(id, 1), shown ? 5 : 0);
        EXPECT_LT(saveBytes(), 32 << 10);
    }
}

// An older version kept the document parsed, and printed it again in full.
TEST_F(VantrelTest, AnOlderVersionsSaveStillLoadsAndABloatedOneIsReplaced) {
    for (const auto& [apps, reused] :
         {std::pair{app("a"), true}, {app("a") + deeplyNested(), false}}) {
        const std::string document = serve(apps);
        // This object loads nothing, so its save replaces the one from the round before. That is
        // why b counts one view in both rounds.
        zel::VantrelDisk older;
        older.set(zel::VantrelDisk::KEY_SAVED_DATA, platform::Xml::parse(document));
        older.setSavedCountry("KR");
        older.addToViewedList("b");
        older.save();

        draw = 0.49;
        EXPECT_EQ(launch(), "a");
        const std::vector<std::string> requests = server.takeRequests();
        // The draw of 0.49 favours reuse, so a request in the second round means that the saved
        // document was turned down for its size. The country and the views of that save are kept
        // all the same.
        EXPECT_EQ(std::ranges::count(requests, "/config/ads.txt"), reused ? 0 : 1);
        EXPECT_EQ(ad->disk.savedCountry(), "KR");
        EXPECT_EQ(ad->disk.countSpecificAppViewInDays("b", 1), 1);
        EXPECT_LT(saveBytes(), document.size() + 200);
    }
}

TEST_F(VantrelTest, TheServerCannotNameAFileThatIsNoCachedPicture) {
    Files::write(Files::storagePath("flitwen.sav"), platform::asBytes("progress"));
    // Empty, made of dots, the name of a save or of a file beside it in any case of letters, or
    // holding a backslash: the picture is still shown, but nothing is stored under such a name.
    for (const std::string tail :
         {"", "...", "flitwen.sav", "flitwen.savtmp", "VANTREL.SAV.bad", "a.png?..\\up"}) {
        // The server answers by path, so the query is cut off here.
        servePicture("/" + tail.substr(0, tail.find('?')));
        serve(app("a", "", GENEROUS, image(tail)));
        EXPECT_EQ(launch(), "a") << tail;
    }

    // Having ".sav" inside a longer word does not make a name that of a save, so this picture is
    // cached as usual.
    servePicture("/wild.savanna.png");
    serve(app("a", "", GENEROUS, image("wild.savanna.png")));
    EXPECT_EQ(launch(), "a");
    EXPECT_TRUE(Files::isFile(Files::storagePath("wild.savanna.png")));

    server.reply("/page.png", "<html>");
    serve(app("a", "", GENEROUS, image("page.png")));
    EXPECT_EQ(launch(), "failed");

    const std::string local = Files::applicationPath("standins/standin_banner.png");
    // A bare path, a file address and an address with a control character are refused, although
    // the first two lead to a picture that exists.
    for (const std::string& url : {local, "file://" + local, server.url() + "a.png?\u0085"}) {
        serve(app("a", "", GENEROUS, "<Image w='1' h='1' url='" + url + "'/>"));
        EXPECT_EQ(launch(), "failed") << url;
    }
    EXPECT_THAT(storage(), ElementsAre("flitwen.sav", "vantrel.sav"));
    EXPECT_EQ(Files::readText(Files::storagePath("flitwen.sav")), "progress");
}

std::string pictureFixture(std::string_view name) {
    return Files::readText(test::sourcePath(concat("tests/support/pictures/", name)));
}

// Each would hold hundreds of megabytes, or end the game, and is refused before it is decoded.
TEST_F(VantrelTest, RefusesAPictureOfAnotherKindOrFarLargerThanItsBox) {
    for (const char* name : {"vast.png", "vast.jpg", "bad_free.gif", "vast_second_frame.gif"}) {
        server.reply(concat('/', name), pictureFixture(name));
        serve(app("a", "", GENEROUS, image(name)));
        EXPECT_EQ(launch(), "failed") << name;
    }
    EXPECT_THAT(storage(), ElementsAre("vantrel.sav"));
}

// Cut, damaged past its header, or cached by an earlier version that took more: each would fail at
// every launch.
TEST_F(VantrelTest, ACachedPictureThatFailsIsFetchedAgainInItsPlace) {
    serve(app("a"));
    launch();
    const std::string cached = Files::storagePath("a.png");
    const std::string good = Files::readText(cached);
    std::string garbled = good;
    garbled[garbled.find("IDAT") + 6] ^= 0x55;
    for (const std::string& damaged :
         {good.substr(0, good.size() / 2), garbled, pictureFixture("vast.png")}) {
        Files::write(cached, platform::asBytes(damaged));
        EXPECT_EQ(launch(), "a");
        EXPECT_THAT(server.takeRequests(), Contains("/a.png"));
        EXPECT_EQ(Files::readText(cached), good);
    }
    // The copy fetched in place of the damaged one is good, so the next launch asks for no
    // picture.
    EXPECT_EQ(launch(), "a");
    EXPECT_THAT(server.takeRequests(), Not(Contains("/a.png")));

    // With no good picture to replace it, the damaged file is removed too and does not stay to
    // fail again.
    server.reply("/a.png", "gone");
    Files::write(cached, platform::asBytes(garbled));
    EXPECT_EQ(launch(), "failed");
    EXPECT_THAT(storage(), ElementsAre("vantrel.sav"));
}

// Each document that names a new picture would add it for good. The saves share the folder.
TEST_F(VantrelTest, OnlyThePicturesThatTheDocumentNamesStayCached) {
    // Files named like saves are given the bytes of a picture here, so it must be their names that
    // keep them from removal.
    const platform::Bytes png = platform::Picture::encodePng({20, 10});
    for (const char* other :
         {"flitwen.sav", "flitwen.sav.bad.2", "VANTREL.SAVtmp", "folder/a.png"}) {
        Files::write(Files::storagePath(other), png);
    }
    Files::write(Files::storagePath("notes"), platform::asBytes("not a picture"));
    Files::write(Files::storagePath("old.jpg"), platform::asBytes(pictureFixture("vast.jpg")));

    for (int launches = 1; launches <= 8; ++launches) {
        const std::string name = concat('a', launches, ".png");
        servePicture('/' + name);
        // The second app is installed and so not chosen, yet the document names its picture:
        // a1.png stays, while a2.png to a7.png go once a later document no longer names them.
        serve(app("a", "", GENEROUS, image(name)) +
              app("b", "scheme='installed'", GENEROUS, image("a1.png")));
        EXPECT_EQ(launch(), "a");
    }
    EXPECT_THAT(storage(), ElementsAre("VANTREL.SAVtmp", "a1.png", "a8.png", "flitwen.sav",
                                       "flitwen.sav.bad.2", "folder", "notes", "vantrel.sav"));
}

// Someone else's links, to a picture that the document does not name and, in place of one that it
// does, to a file of the player's: the game would lose a link or read through it.
TEST_F(VantrelTest, ALinkInStorageIsNeitherRemovedNorReadThrough) {
    const std::string picture = Files::documentsPath("mine.png");
    const std::string notes = Files::documentsPath("notes.txt");
    Files::write(picture, platform::Picture::encodePng({20, 10}));
    Files::write(notes, platform::asBytes("the player's own"));
    std::filesystem::create_symlink(picture, Files::storagePath("old.png"));
    std::filesystem::create_symlink(notes, Files::storagePath("a.png"));

    serve(app("a"));
    EXPECT_EQ(launch(), "a");
    EXPECT_EQ(launch(), "a");
    // These are the requests of the second launch. Nothing was cached through the link, so the
    // picture is downloaded again.
    EXPECT_THAT(server.takeRequests(), Contains("/a.png"));
    EXPECT_THAT(storage(), ElementsAre("a.png", "old.png", "vantrel.sav"));
    EXPECT_TRUE(Files::isLink(Files::storagePath("a.png")));
    EXPECT_TRUE(Files::isLink(Files::storagePath("old.png")));
    EXPECT_EQ(Files::readText(notes), "the player's own");
}

// The box of the smallest screen, 320 by 480.
TEST_F(VantrelTest, TheShippedPictureFitsTheSmallestBox) {
    server.reply("/quendra.png", Files::readText(test::sourcePath("assets/server/quendra.png")));
    serve(app("a", "", GENEROUS, image("quendra.png")));
    // The box of 256 by 384 is four fifths of 320 by 480, as the default 400 by 800 is of 500 by
    // 1000.
    EXPECT_EQ(launch("US", 256, 384), "a");
}

TEST_F(VantrelTest, FitsThePictureIntoTheBoxWithTheButtonOnItsCorner) {
    servePicture("/tall.png", 10, 40);
    const struct {
        const char* tail;
        Rect picture, border, button;
    } cases[] = {
        {"a.png", {50, 400, 400, 200}, {49, 399, 402, 202}, {432, 386, 32, 32}},
        {"tall.png", {150, 100, 200, 800}, {149, 99, 202, 802}, {332, 86, 32, 32}},
    };
    for (const auto& given : cases) {
        serve(app("a", "", GENEROUS, image(given.tail)));
        launch();
        classic::Sprite& shown = ad->show();
        EXPECT_EQ(StandIns::boundsOf("picture"), given.picture);
        EXPECT_EQ(StandIns::boundsOf("border"), given.border);
        EXPECT_EQ(StandIns::boundsOf("closeButton"), given.button);
        // Takes this ad off the stage before the next row shows another whose parts have the same
        // names.
        shown.removeFromParent();
    }
}

TEST_F(VantrelTest, ATouchClosesItOrLeavesForTheAppOrPassesBesideIt) {
    const struct {
        platform::Point at;
        const char* signals;
        std::vector<std::string> opened;
    } cases[] = {
        {{418, 432}, "clicked closed ", {}},
        {{478, 372}, "clicked closed ", {}},
        {{414, 432}, "closed left ", {"https://example.com/a"}},
        {{250, 390}, "", {}},
    };
    serve(app("a"));
    for (const auto& given : cases) {
        launch();
        ad->onCloseClicked.add([this] { heard += "clicked "; });
        ad->onClose.add([this] { heard += "closed "; });
        ad->onLeave.add([this] { heard += "left "; });
        ad->show();

        const bool taken = StandIns::tapAt(given.at);
        EXPECT_EQ(heard, given.signals);
        EXPECT_EQ(taken, !heard.empty());
        EXPECT_EQ(StandIns::has("houseAd"), !taken);
        EXPECT_EQ(standIns.takeEvents(), given.opened);
    }
}

TEST_F(VantrelTest, ATapOpensOnlyASiteOrTheStoreWhateverTheDocumentSays) {
    for (const auto& [url, opened] : {std::pair{"javascript:alert(1)", false},
                                      {"intent:#Intent;end", false},
                                      {"market://details?id=a", true}}) {
        // Written out by hand because the helper for apps sets the address itself.
        serve(concat("<App id='a' url='", url, "' weight='1'>", GENEROUS, "<Images>",
                     image("a.png"), "</Images></App>"));
        launch();
        ad->show();
        // The tap is in the middle of the picture and is taken in all three rows, even where
        // nothing is opened.
        EXPECT_TRUE(StandIns::tapAt({250, 500}));
        EXPECT_EQ(standIns.takeEvents(),
                  opened ? std::vector<std::string>{url} : std::vector<std::string>{});
    }
}

}  // namespace
