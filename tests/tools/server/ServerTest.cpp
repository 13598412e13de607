/*
 * Tests the score server at three levels: signed requests over HTTP to a running server, direct
 * calls to its score store, and the server program started as a process of its own. Most tests
 * share a fixture with a fresh local server, whose store they also fill or read directly to get
 * round the request checks or to see what was really kept. The signatures are fixed text, so
 * changing a signed value in a request calls for a new signature. The last tests hold the database
 * locked through a second connection to see how writers wait.
 */
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/codec/Xml.h"
#include "platform/host/Files.h"
#include "platform/host/HttpRequest.h"
#include "servers/LocalServer.h"
#include "servers/RawClient.h"
#include "support/Paths.h"

namespace {

using platform::Xml;
using server::Standing;
using testing::ElementsAre;
using testing::HasSubstr;

// More than the server ever sends.
constexpr size_t MAX_REPLY_BYTES = 1 << 20;
// What the game takes of a reply to getScores.
constexpr size_t GAME_PAGE_BYTES = 64 << 10;
// Player ids of the game's own form.
constexpr const char* ME = "5E1F0A2B-3C4D-4E5F-8A9B-0C1D2E3F4A5B";
constexpr const char* OTHER = "0F9E8D7C-6B5A-4938-2716-05F4E3D2C1B0";
// Room for a loaded machine between when the server should answer and when the test sees it.
constexpr auto MARGIN = std::chrono::milliseconds(1500);

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Every signature in this file was computed with sha1sum.
class ServerTest : public testing::Test {
protected:
    // The handler writes to a local variable, so settle has to finish the request before this
    // returns. The result stays empty if the request never completes with a body.
    std::optional<std::string> fetch(const std::string& url, size_t limit = MAX_REPLY_BYTES) {
        std::optional<std::string> body;
        platform::HttpRequest request(limit);
        request.onComplete.add([&body](std::string_view text) { body = text; });
        request.load(url);
        EXPECT_TRUE(platform::HttpRequest::settle());
        return body;
    }
    // Throws when no body came, which ends the test at that request instead of parsing nothing.
    Xml ask(const std::string& request) { return Xml::parse(fetch(local.url() + request).value()); }

    // Declared before the server, so it is set up first and outlives it.
    test::TestRun run;
    test::LocalServer local;
};

TEST_F(ServerTest, AnAwkwardNameAndAScoreComeBackAsTheyWereSent) {
    // The name mixes %EB, a single code for ë, with the %uAC00 form for a whole code unit. The
    // plus sign must stay a plus and not turn into a space, and the zero character is dropped, as
    // the page further down shows.
    const std::string rename = platform::concat(
        "updateUser?guid=", ME, "&nickname=Zo%EB+%3C%26%22%3E%uAC00%00%27%3B--&tag=and",
        "&sig=266cc9887a42967f02e89a6fb386f60380fd0293");
    const std::string askRank =
        platform::concat("getPlayerScore?lid=", test::LEADERBOARD_ID, "&scope=1&guid=", ME,
                         "&sig=54b1eef83264830c7fb86490bb81a18b7c388597");
    EXPECT_TRUE(ask(rename).flag("new"));
    // The same request a second time finds the player already there.
    EXPECT_EQ(ask(rename).attribute("new"), "false");
    // A player without a score has rank -1, and that is no error.
    EXPECT_EQ(ask(askRank).integer("rank"), -1);

    ask(platform::concat("reportScore?lid=", test::LEADERBOARD_ID, "&guid=", ME,
                         "&points=-7&sig=4a0dc5dfe54226bb4430bb183a3ae7267b82653e"));
    EXPECT_EQ(ask(askRank), Xml::parse(R"(<Response error="0" rank="1" score="-7"/>)"));
    // Five rows are asked for, but the reply gives the length it really has, 1. The name must come
    // back escaped for XML, with its quotes and brackets intact.
    EXPECT_EQ(ask(platform::concat("getScores?guid=", ME, "&lid=", test::LEADERBOARD_ID,
                                   "&scope=1&rangeStart=1&rangeLength=5",
                                   "&sig=b961fb27b2d8427c914fd88bafcbfbc3916ed324")),
              Xml::parse(platform::concat(R"(
        <Response error="0" lid="grp.3092.07.Flitwen.HighScores" scope="1" rangeStart="1"
                  rangeLength="1"><Scores>
            <Score rank="1" nickname="Zoë+&lt;&amp;&quot;&gt;가';--" points="-7" guid=")",
                                          ME, R"("/>
        </Scores></Response>)")));
}

TEST_F(ServerTest, KeepsANameToWhatTheGameShows) {
    const std::string sixtyThree(63, 'a');
    // Sixty-three letters, a pair of code units and one letter more.
    ask(platform::concat("updateUser?guid=", ME, "&nickname=", sixtyThree,
                         "%uD83D%uDE00b&tag=and&sig=b53956ebc006e2826cd3818b0f4ab359df995991"));
    // The limit counts code units, not bytes: 64 of the 70 syllables remain, though each takes
    // three bytes in UTF-8. For the other name the pair would fill units 64 and 65, so it is
    // dropped whole, together with the letter after it.
    ask(platform::concat("updateUser?guid=", OTHER, "&nickname=", repeated("%uAC00", 70), "&tag=",
                         std::string(70, 'x'), "&sig=b1eb8b83cc929156c3089af1f85ca4e2886d83c9"));

    // Both have the same score, so the order of these two calls decides who comes first.
    for (const char* guid : {ME, OTHER}) local.scores().reportScore("L", guid, 1);
    EXPECT_THAT(
        local.scores().page("L", 1, 2),
        ElementsAre(Standing{1, 1, ME, sixtyThree}, Standing{2, 1, OTHER, repeated("가", 64)}));
}

TEST_F(ServerTest, RefusesRequestsThatAreUnsignedAlteredOrMalformed) {
    const std::string me = ME;
    // Each request differs from an acceptable one in its signature, a value or the form of an id.
    // A correct signature is not enough: the id with bars in it signs the same text as another
    // kind of request, and the malformed ids are signed as they stand.
    const std::string requests[] = {
        "reportScore",
        "reportScore?lid=L&guid=" + me + "&points=99",
        "reportScore?lid=L&guid=" + me + "&points=999&sig=5b4d5f2a063096574a0e569e76f0f7c0a0ac4b73",
        "reportScore?lid=L&guid=" + me + "&points=x&sig=cd14758a6fbecdadd4275bebd338d7c8afe92ff3",
        // The signature of a getScores request, its fields divided anew.
        "reportScore?lid=L|5|1&guid=" + me +
            "&points=1&sig=0f95ac1a845a1d3805d0c03279af091638619b1b",
        "updateUser?guid=" + me + "&nickname=a&tag=&sig=0",
        "getPlayerScore?lid=L&scope=1&guid=" + me + "&sig=0",
        "getScores?guid=" + me + "&lid=L&scope=1&rangeStart=1&rangeLength=5&sig=0",
        // Signed, but with a player id or leaderboard id that the game never sends.
        "reportScore?lid=L&guid=5e1f0a2b-3c4d-4e5f-8a9b-0c1d2e3f4a5b&points=1"
        "&sig=12ec415a3073f232083b675019def340bef15646",
        "reportScore?lid=L&guid=5E1F0A2B-3C4D-4E5F-8A9B-0C1D2E3F4A5&points=1"
        "&sig=001c9cf7b164ab1ef5d2c47fc922ee7abd4c6a6c",
        "reportScore?lid=L&guid=5E1F0A2B3-C4D-4E5F-8A9B-0C1D2E3F4A5B&points=1"
        "&sig=e9ba35b5b1ec17958287e534bae297098c45ad4c",
        "reportScore?lid=L&guid=" + std::string(8050, '"') +
            "&points=1&sig=2adc3bc373bcc63ef75d12279ad7a6e91e894291",
        "reportScore?lid=" + std::string(49, 'a') + "&guid=" + me +
            "&points=1&sig=22678cbb77523699ec3bc20592ae91a9dca0a1d0",
        "reportScore?lid=L\"&guid=" + me + "&points=1&sig=20be928a6ecd881af61df8c137bd5c65edde9865",
    };
    for (const std::string& request : requests) {
        EXPECT_EQ(ask(request).integer("error"), 1) << request.substr(0, 100);
    }
    // An error in the reply does not prove that nothing was written, so the boards themselves are
    // looked at too.
    for (const std::string& lid : {std::string("L"), std::string("L\""), std::string(49, 'a')}) {
        EXPECT_THAT(local.scores().page(lid, 1, 10), ElementsAre()) << lid;
    }
}

TEST_F(ServerTest, NoPageIsLongerThanTheGameTakesWhateverTheRowsHold) {
    // As a server that kept any id and any name stored them.
    for (int i = 0; i < 99; ++i) {
        const std::string guid = platform::concat(std::string(8050, '"'), i);
        local.scores().updateUser(guid, std::string(200, '"'), "");
        local.scores().reportScore("L", guid, 1000 - i);
    }
    local.scores().updateUser(ME, "Me", "and");
    // One point is below the 902 of the last other player, which puts this player in row 100, the
    // end of the page.
    local.scores().reportScore("L", ME, 1);

    // A quote written as &quot; takes six bytes, so one such id takes 48,300 and two would pass
    // the 65,536 allowed. The names, cut to 64 quotes, take 384 bytes a row, or 38,400 for a
    // hundred rows, which fits.
    const std::optional<std::string> page =
        fetch(platform::concat(local.url(), "getScores?guid=", ME, "&lid=L&scope=1&rangeStart=1",
                               "&rangeLength=100&sig=65979637849fb63761d58ff40bafdc5da87872cb"),
              GAME_PAGE_BYTES);
    ASSERT_TRUE(page);
    // The rows are copied out, because the parsed document is gone at the end of this statement.
    const std::vector<Xml> rows = Xml::parse(*page).child("Scores")->children;
    ASSERT_EQ(rows.size(), 100);
    EXPECT_EQ(rows[0].attribute("nickname"), std::string(64, '"'));
    // Only the row of the player who asks is expected to carry an id.
    EXPECT_FALSE(rows[0].hasAttribute("guid"));
    EXPECT_EQ(rows[99].attribute("guid"), ME);
}

TEST_F(ServerTest, TheHouseAdDocumentPointsToItsPictureOnThisPort) {
    const Xml ads = ask("config/vantrel-android-default.txt");
    const Xml* image = ads.child("Apps")->child("App")->child("Images")->child("Image");
    const platform::Bytes picture =
        platform::Files::read(test::sourcePath("assets/server/quendra.png"));
    // The address is fetched just as the document gives it, so it has to name the port that this
    // server happened to get.
    EXPECT_TRUE(fetch(image->attribute("url")) == platform::asText(picture));
}

TEST_F(ServerTest, NoNameLeadsOutOfTheDocumentsFolder) {
    const std::string folder = run.folder / "served";
    platform::Files::write(folder + "/public.txt", platform::asBytes("hello"));
    platform::Files::write(run.folder / "secret.txt", platform::asBytes("secret"));
    // The link's own name lies inside the folder, so looking for dots in a name would not catch
    // it; only where it leads shows that it is outside.
    std::filesystem::create_symlink(run.folder / "secret.txt", folder + "/link.txt");

    // Shows first that the folder is served at all, without which the refusals below would prove
    // little.
    EXPECT_EQ(server::readDocument(folder, "public.txt", "")->body, "hello");
    for (const char* name : {"../secret.txt", "x/../../secret.txt", "link.txt", "..", "", "no"}) {
        EXPECT_FALSE(server::readDocument(folder, name, "")) << name;
    }
    EXPECT_FALSE(fetch(local.url() + "config/default_video_us.txt"));
}

TEST_F(ServerTest, TheProgramSaysInOneLineThatItsPortIsTaken) {
    // The settings are those of the running local server, so both want the same port. Should the
    // program start after all, timeout ends it after 20 seconds with a status of its own, 124,
    // which is not EXIT_FAILURE.
    const std::string command = platform::concat(
        "timeout 20 '", test::buildPath("bin/flitwen-server"), "' --app '",
        test::sourcePath("assets"), "' --settings '", local.settings.file(), "' --database '",
        run.folder / "new/scores.db", "' 2>'", run.folder / "errors", "'");
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
    // Splitting one line that ends in a line break gives the line and an empty piece; a second
    // message would add another.
    EXPECT_THAT(platform::split(platform::Files::readText(run.folder / "errors"), '\n'),
                ElementsAre(HasSubstr("cannot listen on port"), ""));
    EXPECT_TRUE(platform::Files::isFile(run.folder / "new/scores.db"));
}

TEST(ScoreStore, KeepsBestScoresInTheirOrderAcrossRestarts) {
    const test::TempFolder folder;
    {
        // The store is closed at the end of this block, so the one opened below can know the
        // scores only from the file.
        server::ScoreStore store(folder / "scores.db");
        store.updateUser("a", "Ann", "");
        // The best score counts: a rises from 3 to 7, and the later 2 does not lower c. Between
        // equal scores the earlier one leads, so b stays ahead of a, and repeating its 7 does not
        // move it back.
        const std::pair<const char*, int> reports[] = {{"a", 3}, {"b", 7}, {"c", 9},
                                                       {"a", 7}, {"b", 7}, {"c", 2}};
        for (const auto& [guid, points] : reports) store.reportScore("L", guid, points);
        store.reportScore("another", "d", 100);
    }
    server::ScoreStore store(folder / "scores.db");
    const std::vector<Standing> all = {{1, 9, "c", ""}, {2, 7, "b", ""}, {3, 7, "a", "Ann"}};
    EXPECT_EQ(store.page("L", 1, 21), all);
    for (const Standing& standing : all) EXPECT_EQ(store.standing("L", standing.guid), standing);
    // The arguments are the first rank and the number of rows; starting past the last rank gives
    // an empty page.
    EXPECT_THAT(store.page("L", 2, 1), ElementsAre(all[1]));
    EXPECT_THAT(store.page("L", 4, 20), ElementsAre());
}

TEST(ScoreStore, WaitsForALockThatAnotherConnectionHoldsForAMoment) {
    const test::TempFolder folder;
    server::ScoreStore store(folder / "scores.db");
    server::Database other(folder / "scores.db");
    // The store is already open by now, so it is the write below that has to wait, not the
    // opening.
    other.executeScript("BEGIN EXCLUSIVE");
    std::thread holder([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.executeScript("COMMIT");
    });
    // An expectation rather than an assertion, so that the thread is joined even on failure;
    // destroying it unjoined would end the whole program.
    EXPECT_NO_THROW(store.reportScore("L", "a", 5));
    holder.join();
    EXPECT_EQ(store.standing("L", "a"), (Standing{1, 5, "a", ""}));
}

TEST(ScoreServer, ComesUpAndAnswersInTimeWhileAnotherProcessHoldsTheFile) {
    using Clock = std::chrono::steady_clock;
    const test::TempFolder folder;
    server::Database other(folder / "scores.db");
    // Held from before the server starts until after the four replies, so starting up must not
    // depend on getting the lock.
    other.executeScript("BEGIN EXCLUSIVE");
    server::ServerOptions options;
    options.key = test::SIGNING_KEY;
    options.databasePath = folder / "scores.db";
    server::Server running(options);

    const char* const writes[] = {
        "reportScore?lid=L&guid=00000000-0000-0000-0000-000000000001&points=1"
        "&sig=cd09fcf20464fed2a340b5ce34068c6b1b44c472",
        "reportScore?lid=L&guid=00000000-0000-0000-0000-000000000002&points=1"
        "&sig=beb88188b6441a2cd02be585bbbefe72f9b0276e",
        "reportScore?lid=L&guid=00000000-0000-0000-0000-000000000003&points=1"
        "&sig=f2d5dd51566bbcc248a4ccf5d1e19bacd642cccf",
        "reportScore?lid=L&guid=00000000-0000-0000-0000-000000000004&points=1"
        "&sig=d8f1c588c5358be2f2a809f954773009a3638ea0",
    };
    // Each call opens a connection of its own, which lets several threads use it at once.
    const auto send = [&running](std::string_view request) {
        test::RawClient client(running.url());
        client.send(platform::concat("GET /", request, " HTTP/1.1\r\nHost: here\r\n\r\n"));
        return client.reply();
    };
    // All at once, so that each waits behind the others as well as for the lock.
    std::vector<std::future<std::pair<std::string, Clock::duration>>> answers;
    for (const char* write : writes) {
        // The request is captured by value, since the loop variable changes while the threads run.
        answers.push_back(std::async(std::launch::async, [&send, write] {
            const Clock::time_point start = Clock::now();
            std::string reply = send(write);
            return std::pair(std::move(reply), Clock::now() - start);
        }));
    }
    for (auto& answer : answers) {
        const auto [reply, took] = answer.get();
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 500 "));
        // Waits that added up one after another would take the last writer to about four times the
        // limit.
        EXPECT_LT(took, server::ScoreStore::LOCK_WAIT + MARGIN);
    }

    other.executeScript("COMMIT");
    // The same request succeeds once the lock is gone. The page then holds this one row, so the
    // writes answered with 500 left nothing behind to be carried out later.
    EXPECT_THAT(send(writes[0]), testing::EndsWith(R"(<Response error="0"/>)"));
    EXPECT_THAT(running.scores().page("L", 1, 10),
                ElementsAre(Standing{1, 1, "00000000-0000-0000-0000-000000000001", ""}));
}

}  // namespace
