#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "platform/codec/Xml.h"
#include "platform/host/Files.h"
#include "platform/host/HttpRequest.h"
#include "servers/LocalServer.h"
#include "support/Paths.h"

namespace {

using platform::Xml;
using server::Standing;
using testing::ElementsAre;
using testing::HasSubstr;

// More than the server ever sends.
constexpr size_t MAX_REPLY_BYTES = 1 << 20;

// Every signature in this file was computed with sha1sum.
class ServerTest : public testing::Test {
protected:
    std::optional<std::string> fetch(const std::string& url) {
        std::optional<std::string> body;
        platform::HttpRequest request(MAX_REPLY_BYTES);
        request.onComplete.add([&body](std::string_view text) { body = text; });
        request.load(url);
        EXPECT_TRUE(platform::HttpRequest::settle());
        return body;
    }
    Xml ask(const std::string& request) { return Xml::parse(fetch(local.url() + request).value()); }

    test::TestRun run;
    test::LocalServer local;
};

TEST_F(ServerTest, AnAwkwardNameAndAScoreComeBackAsTheyWereSent) {
    const std::string rename =
        "updateUser?guid=G1&nickname=Zo%EB+%3C%26%22%3E%uAC00%00%27%3B--&tag=and"
        "&sig=83c5bd0a06fcb8fb4ba9b7079bfe39ea1642e6e6";
    const std::string askRank =
        "getPlayerScore?lid=L&scope=1&guid=G1&sig=84c0688d44894b09130fd8b3e81e26ffbce4504f";
    EXPECT_TRUE(ask(rename).flag("new"));
    EXPECT_EQ(ask(rename).attribute("new"), "false");
    EXPECT_EQ(ask(askRank).integer("rank"), -1);

    ask("reportScore?lid=L&guid=G1&points=-7&sig=87c4297c9d7d3c7b8770557ec01f53a029e45be6");
    EXPECT_EQ(ask(askRank), Xml::parse(R"(<Response error="0" rank="1" score="-7"/>)"));
    EXPECT_EQ(ask("getScores?guid=G1&lid=L&scope=1&rangeStart=1&rangeLength=5"
                  "&sig=df52225280a2ce7b0cc02ff779eab2487d254ec2"),
              Xml::parse(R"(
        <Response error="0" lid="L" scope="1" rangeStart="1" rangeLength="1"><Scores>
            <Score rank="1" nickname="Zoë+&lt;&amp;&quot;&gt;가';--" points="-7" guid="G1"/>
        </Scores></Response>)"));
}

TEST_F(ServerTest, KeepsANameToWhatTheGameShows) {
    const std::string sixtyThree(63, 'a');
    // Sixty-three letters, a pair of code units and one letter more.
    ask(platform::concat("updateUser?guid=G1&nickname=", sixtyThree, "%uD83D%uDE00b&tag=and",
                         "&sig=9ae564bdb0d8d3c47fb8087edb37e9c4f32ca07f"));
    std::string hangul;
    for (int i = 0; i < 70; ++i) hangul += "%uAC00";
    ask(platform::concat("updateUser?guid=G2&nickname=", hangul, "&tag=", std::string(70, 'x'),
                         "&sig=8e9aa82d6fb91bd8c17d20a2df74b4acee1c710f"));

    for (const char* guid : {"G1", "G2"}) local.scores().reportScore("L", guid, 1);
    std::string sixtyFour;
    for (int i = 0; i < 64; ++i) sixtyFour += "가";
    EXPECT_THAT(local.scores().page("L", 1, 2),
                ElementsAre(Standing{1, 1, "G1", sixtyThree}, Standing{2, 1, "G2", sixtyFour}));
}

TEST_F(ServerTest, RefusesRequestsThatAreUnsignedAlteredOrMalformed) {
    for (const char* request : {
             "reportScore",
             "reportScore?lid=L&guid=G1&points=99",
             "reportScore?lid=L&guid=G1&points=999&sig=8574d87a8b270aad5ec3bc0c76523f2b9c47946c",
             "reportScore?lid=L&guid=G1&points=x&sig=24e8893217132dac426b61f749d007b0c9b3beee",
             // The signature of a getScores request, its fields divided anew.
             "reportScore?lid=L|5|1&guid=G1&points=1&sig=df52225280a2ce7b0cc02ff779eab2487d254ec2",
             "updateUser?guid=G1&nickname=a&tag=&sig=0",
             "getPlayerScore?lid=L&scope=1&guid=G1&sig=0",
             "getScores?guid=G1&lid=L&scope=1&rangeStart=1&rangeLength=5&sig=0",
         }) {
        EXPECT_EQ(ask(request).integer("error"), 1) << request;
    }
    EXPECT_FALSE(local.scores().standing("L", "G1"));
}

TEST_F(ServerTest, TheHouseAdDocumentPointsToItsPictureOnThisPort) {
    const Xml ads = ask("config/vantrel-android-default.txt");
    const Xml* image = ads.child("Apps")->child("App")->child("Images")->child("Image");
    const platform::Bytes picture =
        platform::Files::read(test::sourcePath("assets/server/quendra.png"));
    EXPECT_TRUE(fetch(image->attribute("url")) == platform::asText(picture));
}

TEST_F(ServerTest, NoNameLeadsOutOfTheDocumentsFolder) {
    const std::string folder = run.folder / "served";
    platform::Files::write(folder + "/public.txt", platform::asBytes("hello"));
    platform::Files::write(run.folder / "secret.txt", platform::asBytes("secret"));
    std::filesystem::create_symlink(run.folder / "secret.txt", folder + "/link.txt");

    EXPECT_EQ(server::readDocument(folder, "public.txt", "")->body, "hello");
    for (const char* name : {"../secret.txt", "x/../../secret.txt", "link.txt", "..", "", "no"}) {
        EXPECT_FALSE(server::readDocument(folder, name, "")) << name;
    }
    EXPECT_FALSE(fetch(local.url() + "config/default_video_us.txt"));
}

TEST_F(ServerTest, TheProgramSaysInOneLineThatItsPortIsTaken) {
    const std::string command = platform::concat(
        "timeout 20 '", test::buildPath("bin/flitwen-server"), "' --app '",
        test::sourcePath("assets"), "' --settings '", local.settings.file(), "' --database '",
        run.folder / "new/scores.db", "' 2>'", run.folder / "errors", "'");
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
    EXPECT_THAT(platform::split(platform::Files::readText(run.folder / "errors"), '\n'),
                ElementsAre(HasSubstr("cannot listen on port"), ""));
    EXPECT_TRUE(platform::Files::isFile(run.folder / "new/scores.db"));
}

TEST(ScoreStore, KeepsBestScoresInTheirOrderAcrossRestarts) {
    const test::TempFolder folder;
    {
        server::ScoreStore store(folder / "scores.db");
        store.updateUser("a", "Ann", "");
        const std::pair<const char*, int> reports[] = {{"a", 3}, {"b", 7}, {"c", 9},
                                                       {"a", 7}, {"b", 7}, {"c", 2}};
        for (const auto& [guid, points] : reports) store.reportScore("L", guid, points);
        store.reportScore("another", "d", 100);
    }
    server::ScoreStore store(folder / "scores.db");
    const std::vector<Standing> all = {{1, 9, "c", ""}, {2, 7, "b", ""}, {3, 7, "a", "Ann"}};
    EXPECT_EQ(store.page("L", 1, 21), all);
    for (const Standing& standing : all) EXPECT_EQ(store.standing("L", standing.guid), standing);
    EXPECT_THAT(store.page("L", 2, 1), ElementsAre(all[1]));
    EXPECT_THAT(store.page("L", 4, 20), ElementsAre());
}

TEST(ScoreStore, WaitsForALockThatAnotherConnectionHoldsForAMoment) {
    const test::TempFolder folder;
    server::ScoreStore store(folder / "scores.db");
    server::Database other(folder / "scores.db");
    other.executeScript("BEGIN EXCLUSIVE");
    std::thread holder([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.executeScript("COMMIT");
    });
    EXPECT_NO_THROW(store.reportScore("L", "a", 5));
    holder.join();
    EXPECT_EQ(store.standing("L", "a"), (Standing{1, 5, "a", ""}));
}

}  // namespace
