/*
 * Runs the leaderboard client against a scripted server and checks what it sends, what it signals
 * and what it stores. The fixture appends a word to one string for each signal, so a single
 * comparison covers the kind, the number and the order of the signals. A test scripts a reply,
 * makes a request, lets it settle and then reads the client's response fields.
 */
#include <gmock/gmock.h>

#include "app/Leaderboard.h"
#include "servers/ScriptedServer.h"

namespace {

using flitwen::Leaderboard;
using flitwen::LeaderboardScore;
using testing::ElementsAre;

class LeaderboardTest : public testing::Test {
protected:
    LeaderboardTest() {
        // The trailing space separates the words, so two failures read as "error error ". There is
        // no word for a write that succeeds; it leaves the string empty.
        client.onGetPlayerScoreComplete.add([this] { signals += "player "; });
        client.onGetScoresComplete.add([this] { signals += "scores "; });
        client.onError.add([this] { signals += "error "; });
    }

    // The signals that the requests in flight end in.
    std::string outcome() {
        // The requests have to settle before the string is read. Taking it also empties it, so
        // each outcome holds only the signals since the last one.
        EXPECT_TRUE(platform::HttpRequest::settle());
        return std::exchange(signals, "");
    }
    // The reply is scripted before the request is made. The values read are left in
    // `client.getPlayerScoreResponse`.
    std::string readPlayer(const std::string& reply) {
        server.reply("/getPlayerScore", reply);
        client.getPlayerScore("L");
        return outcome();
    }
    std::string readScores(const std::string& reply) {
        server.reply("/getScores", reply);
        client.getScores("L", 1, 21);
        return outcome();
    }

    test::TestRun run;
    test::ScriptedServer server;
    // Declared after the server, because its initializer needs the server's address. The id
    // appears as `guid` in the expected requests.
    Leaderboard client{"G-1", server.url(), "secret"};
    std::string signals;
};

// The signatures were computed with sha1sum.
TEST_F(LeaderboardTest, SendsEveryRequestSignedAndDropsNone) {
    // The name covers the cases of the escaping: é becomes %E9, the space %20, the brackets %28
    // and %29, 가 becomes %uAC00, and the plus sign stays as it is.
    client.updateUser("Zoé (가)+", "and");
    client.reportScore("L", -5);
    client.reportScore("L", 12);
    client.getPlayerScore("L");
    client.getScores("L", 5, 21);

    // No reply is scripted, so each of the five requests ends in an error; the test is about what
    // was sent.
    EXPECT_EQ(outcome(), "error error error error error ");
    // The order of arrival is left open, but each request has to arrive exactly once, both score
    // reports included.
    EXPECT_THAT(
        server.takeRequests(),
        testing::UnorderedElementsAre(
            "/updateUser?guid=G-1&nickname=Zo%E9%20%28%uAC00%29+&tag=and"
            "&sig=44932ee03fa9feea4b1a66630e10d06b38a13d3f",
            "/reportScore?lid=L&guid=G-1&points=-5&sig=4008354dc5e4c0286d9acc14f8d60dcd639c6941",
            "/reportScore?lid=L&guid=G-1&points=12&sig=c3ae64f30681a2c288fca3ebdcf0b9d16c62adf3",
            "/getPlayerScore?lid=L&scope=1&guid=G-1&sig=e9bd8ef5b8bd66f79f85f5790d187c2233314dd1",
            "/getScores?guid=G-1&lid=L&scope=1&rangeStart=5&rangeLength=21"
            "&sig=2d6516e9bf21f0b4c7042e20416ab71cec6fc548"));
}

TEST_F(LeaderboardTest, ReadsRepliesLeniently) {
    // The root's name does not matter, and 7.9 is cut to 7. A rank that is no number, as in the
    // next reply, reads as 0 and does not fail the reply.
    EXPECT_EQ(readPlayer(R"(<any error="0" rank="-1" score="7.9"/>)"), "player ");
    EXPECT_EQ(client.getPlayerScoreResponse.rank, -1);
    EXPECT_EQ(client.getPlayerScoreResponse.score, 7);
    EXPECT_EQ(readPlayer(R"(<any rank="x"/>)"), "player ");
    EXPECT_EQ(client.getPlayerScoreResponse.rank, 0);

    const char* const page = R"(<r error="0" lid="L" scope="1" rangeStart="4" rangeLength="3">
        <Scores><Score rank="4" nickname="A&amp;B" points="9" guid="a"/><Other/></Scores>
        <Scores><Score rank="5" guid=""/><Score rank="6" nickname="가" points="-1"/></Scores></r>)";
    // The same page is read twice: if rows were added to the earlier ones, there would be six
    // instead of three.
    readScores(page);
    EXPECT_EQ(readScores(page), "scores ");
    EXPECT_EQ(client.getScoresResponse.rangeStart, 4);
    EXPECT_EQ(client.getScoresResponse.rangeLength, 3);
    // Rows of both groups are joined in order, and the unknown element is skipped. A missing name
    // reads as empty and missing points as 0, but a missing guid stays distinct from an empty one.
    EXPECT_THAT(client.getScoresResponse.scores,
                ElementsAre(LeaderboardScore{4, "A&B", "a", 9}, LeaderboardScore{5, "", "", 0},
                            LeaderboardScore{6, "가", std::nullopt, -1}));
}

// Brackets the limit on a reply's size. A row here takes 189 bytes, so 200 of them come to about
// 37,800 and have to pass, while anything with the padding exceeds 102,400 and has to fail.
TEST_F(LeaderboardTest, TakesTwoHundredOfTheLongestRowsButNoReplyFarLongerThanAnyRealOne) {
    std::string rows;
    for (int row = 0; row < 200; ++row) {
        // Every number at its widest, and a name of 14 characters that are all escaped.
        rows += R"(<Score rank="-2147483648" nickname=")";
        for (int character = 0; character < 14; ++character) rows += "&quot;";
        rows += R"(" points="-2147483648" guid="00000000-0000-0000-0000-000000000000"/>)"
                "\n";
    }
    const std::string page = R"(<r error="0"><Scores>)" + rows + "</Scores></r>";
    EXPECT_EQ(readScores(page), "scores ");
    EXPECT_EQ(client.getScoresResponse.scores.size(), 200u);

    // White space after the root is valid XML, so only the length can make these replies fail.
    const std::string padding(100 << 10, ' ');
    EXPECT_EQ(readScores(page + padding), "error ");
    EXPECT_EQ(readPlayer(R"(<r rank="3" score="8"/>)" + padding), "error ");
    server.reply("/updateUser", "<r/>" + padding);
    server.reply("/reportScore", "<r/>" + padding);
    client.updateUser("name", "");
    client.reportScore("L", 1);
    // Writes report a reply that is too long, although they do not report a refusal in its text,
    // as the next test shows.
    EXPECT_EQ(outcome(), "error error ");
}

TEST_F(LeaderboardTest, ARefusedOrUnreadableReadIsAnErrorAndKeepsTheLastResult) {
    // Gives both responses a known content, a score of 8 and one row, that the failures below must
    // not disturb.
    readPlayer(R"(<r rank="3" score="8"/>)");
    readScores(R"(<r><Scores><Score rank="3"/></Scores></r>)");
    // A refusal, an empty body, plain text and HTML with unclosed tags. The refusal carries a
    // score of 9, which would show if it were stored.
    for (const char* reply : {R"(<r error="1" rank="9" score="9"/>)", "", "Please log in",
                              "<html><p>Welcome<br></html>"}) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(readPlayer(reply), "error ");
        EXPECT_EQ(readScores(reply), "error ");
        EXPECT_EQ(client.getPlayerScoreResponse.score, 8);
        EXPECT_EQ(client.getScoresResponse.scores.size(), 1u);

        server.reply("/updateUser", reply);
        server.reply("/reportScore", reply);
        client.updateUser("name", "");
        client.reportScore("L", 1);
        // For the two writes the same replies raise no signal at all.
        EXPECT_EQ(outcome(), "");
    }
}

TEST_F(LeaderboardTest, ANumberBeyond32BitsOrAnErrorThatIsNoNumberFailsTheReply) {
    readPlayer(R"(<r rank="3" score="8"/>)");
    readScores(R"(<r><Scores><Score rank="3"/></Scores></r>)");
    const auto keptTheLast = [this] {
        EXPECT_EQ(client.getPlayerScoreResponse.rank, 3);
        EXPECT_EQ(client.getPlayerScoreResponse.score, 8);
        EXPECT_THAT(client.getScoresResponse.scores,
                    ElementsAre(LeaderboardScore{3, "", std::nullopt, 0}));
    };
    // Unlike a rank, an error code that is no number fails the reply. 4294967296 is 2^32, which
    // would wrap to 0 in 32 bits and pass for success.
    for (const char* reply : {R"(<r error="NaN"/>)", R"(<r error=""/>)", R"(<r error="ok"/>)",
                              R"(<r error="4294967296"/>)"}) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(readPlayer(reply), "error ");
        EXPECT_EQ(readScores(reply), "error ");
        server.reply("/updateUser", reply);
        client.updateUser("name", "");
        EXPECT_EQ(outcome(), "");
        keptTheLast();
    }
    // One above the largest 32-bit number, one below the smallest, and one beyond the range of a
    // double.
    for (const char* reply : {R"(<r rank="2147483648" score="1"/>)",
                              R"(<r rank="1" score="-2147483649"/>)", R"(<r score="1e999"/>)"}) {
        EXPECT_EQ(readPlayer(reply), "error ") << reply;
        keptTheLast();
    }
    // 4294967297 would wrap to 1. In the last reply the bad rank follows a good row in an earlier
    // group, so rows must not be stored before the whole reply has been read.
    for (
        const char* reply :
        {R"(<r rangeStart="4294967297"><Scores><Score rank="1"/></Scores></r>)",
         R"(<r><Scores><Score rank="4" points="1e10"/></Scores></r>)",
         R"(<r><Scores><Score rank="4"/></Scores><Scores><Score rank="2147483648"/></Scores></r>)"}) {
        EXPECT_EQ(readScores(reply), "error ") << reply;
        keptTheLast();
    }

    // The ends of the range, and a fraction that is cut into it.
    EXPECT_EQ(readPlayer(R"(<r rank="-2147483648" score="2147483647.9"/>)"), "player ");
    EXPECT_EQ(client.getPlayerScoreResponse.rank, -2147483648);
    // 2147483647.9 lies above the largest value but is accepted, because the fraction is cut off
    // before the range counts.
    EXPECT_EQ(client.getPlayerScoreResponse.score, 2147483647);
}

}  // namespace
