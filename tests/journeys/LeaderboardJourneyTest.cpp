/*
 * Ends games against a server with made-up players, a scripted one or a dead one, and checks the
 * rows that the leaderboard then shows. A test launches with a server's settings, ends a game or
 * opens the scores screen, lets `awaitRows` see the requests through, and reads the ranks as
 * displayed. `dragForMore` does the same for paging. The row helpers look at the live screen, so
 * their pointers hold only until the list changes.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "ScoresJourney.h"
#include "app/Disk.h"
#include "platform/host/HttpRequest.h"
#include "servers/LocalServer.h"
#include "servers/ScriptedServer.h"

namespace test {
namespace {

using flitwen::HighScoreRowGpu;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Ranks = std::vector<int>;

// Pixels a frame. A finger going down pulls better ranks into view, one going up pulls worse ones.
constexpr double DOWN = 20;
constexpr double UP = -20;

// Both ends are included: 35 to 55 gives 21 ranks. `last` must not be below `first - 1`, or the
// negative count turns into a huge size.
Ranks ranksFrom(int first, int last) {
    Ranks ranks(static_cast<size_t>(last - first + 1));
    std::iota(ranks.begin(), ranks.end(), first);
    return ranks;
}

class LeaderboardJourneyTest : public ScoresJourney {
protected:
    // From top to bottom.
    static std::vector<HighScoreRowGpu*> rows() {
        std::vector<HighScoreRowGpu*> all;
        for (const auto& row : screen().scoresList.scoreRows) all.push_back(row.get());
        // Sorted by position, so the tests do not depend on the order in which the list stores its
        // rows.
        std::ranges::sort(all, {}, &HighScoreRowGpu::y);
        return all;
    }
    static Ranks ranks() {
        Ranks shown;
        // Reads the text on the screen, such as "35.", where `stoi` stops at the point.
        for (const HighScoreRowGpu* row : rows()) shown.push_back(std::stoi(row->tbxRank->text()));
        return shown;
    }
    // One background sprite marks the player's row by being its child. Null when the sprite has no
    // parent, or when the row that holds it has itself been taken off the list.
    static HighScoreRowGpu* highlighted() {
        gpu::Sprite* row = screen().selfBack->parent();
        return row && row->parent() ? static_cast<HighScoreRowGpu*>(row) : nullptr;
    }

    // Two rounds, because one answer can lead to another request: a score is reported before the
    // rows are fetched. A failed assertion leaves only this helper, and the test goes on.
    void awaitRows() {
        ASSERT_TRUE(device->settle());
        pass(1.6);
        ASSERT_TRUE(device->settle());
        pass(0.6);
    }

    // Drags by `step` pixels a frame until the list asks for rows or the finger has gone a long
    // way, and holds still while they arrive. Gives how many rows the list then moved by itself.
    double dragForMore(double step) {
        const platform::Rect panel = member("scorePanel").rect;
        platform::Point finger{panel.x + panel.width / 2, panel.y + panel.height / 2};
        device->down(finger);
        const size_t rowsBefore = rows().size();
        const auto asked = [&] {
            return screen().loading->visible() || rows().size() != rowsBefore;
        };
        for (int frame = 0; frame < 300 && !asked(); ++frame) {
            finger.y += step;
            device->move(finger);
            device->stepUndrawn();
        }
        const flitwen::ScoresList& list = screen().scoresList;
        // From here the finger is still, so a further change of `y` is the list's own doing.
        const double held = list.scoresLayer->y();
        EXPECT_TRUE(device->settle());
        pass(0.3);
        const double nudge = (list.scoresLayer->y() - held) / list.rowHeight();
        // Lifted only after the measurement, so that movement set off by the release is not
        // counted in the nudge.
        device->up(finger);
        pass(0.4);
        return nudge;
    }

    static void expectOwnRowInTheMiddle() {
        // Needs a highlighted row; it is not checked for null here.
        const platform::Rect row = highlighted()->boundsIn(*screen().scoresLayerHolder);
        EXPECT_NEAR(row.y + row.height / 2, screen().scorePanel->height() / 2, 0.01);
    }
    void expectIdleAndEmpty() {
        EXPECT_TRUE(member("btnRefresh").touchable);
        EXPECT_EQ(member("btnRefresh").alpha, 1);
        EXPECT_FALSE(shows("loading"));
        EXPECT_TRUE(shows("msgNoScores"));
        EXPECT_THAT(ranks(), IsEmpty());
    }

    LocalServer local;
};

TEST_F(LeaderboardJourneyTest, AFlownGameIsReportedAndRankedUnderThePlayersName) {
    local.addPlayers(500);
    presetSave([](flitwen::Disk& disk) { disk.setPlayerName("Zoë ♥"); });
    launchWith(local.settings);

    startGame();
    playGame(15);
    awaitRows();

    // Behind the player who had the same score first.
    const int score = g().disk->bestScore();
    // With 500 players the one at rank k has 501 - k points. A score of 15 equals that of rank
    // 486, and a tie goes behind, so the player is 487th.
    const int rank = 502 - score;
    ASSERT_GE(score, 15);
    // Ten ranks on either side of the player. The score is read back because the flight may
    // overshoot 15, and the checks follow from it.
    EXPECT_EQ(ranks(), ranksFrom(rank - 10, rank + 10));
    ASSERT_EQ(highlighted(), rows().at(10));
    EXPECT_EQ(highlighted()->tbxRank->text(), platform::concat(rank, '.'));
    EXPECT_EQ(highlighted()->tbxName->text(), "Zoë ♥ ");
    EXPECT_EQ(highlighted()->tbxScore->text(), std::to_string(score));
    EXPECT_EQ(highlighted()->tbxName->color(), 0xFFFB06u);
    expectOwnRowInTheMiddle();
    EXPECT_FALSE(shows("msgNoScores"));
}

TEST_F(LeaderboardJourneyTest, DraggingPagesBothWaysUpToTheFirstRank) {
    local.addPlayers(500);
    launchWith(local.settings);
    endGame({.score = 457});
    awaitRows();
    // 502 - 457 is rank 45, with ten ranks on either side.
    ASSERT_EQ(ranks(), ranksFrom(35, 55));
    const flitwen::ScoresList& list = screen().scoresList;

    EXPECT_EQ(dragForMore(DOWN), 1.5);
    EXPECT_EQ(ranks(), ranksFrom(15, 55));
    // Only 14 ranks are left above 15, so this page is shorter than the usual 20.
    dragForMore(DOWN);
    EXPECT_EQ(ranks(), ranksFrom(1, 55));
    EXPECT_EQ(dragForMore(DOWN), 0);
    // Rank 35 was the first to be laid out and sits at 0, so rank 1 is 34 rows above it and the
    // layer has to come down by as much.
    EXPECT_EQ(list.scoresLayer->y(), 34 * list.rowHeight()) << "rests on the first rank";

    // Three pages of 20 take the end from 55 to 115. The nudge has the other sign because these
    // rows join at the bottom.
    for (int page = 0; page < 3; ++page) EXPECT_EQ(dragForMore(UP), -1.5);
    ASSERT_EQ(ranks(), ranksFrom(1, 115));
    for (const HighScoreRowGpu* row : rows()) {
        EXPECT_EQ(row->y(), (row->lastRank - 35) * list.rowHeight());
        // The player's own row has colours of its own, not the stripes of odd and even ranks.
        if (row == highlighted()) continue;
        EXPECT_EQ(row->tbxScore->color(), row->lastRank % 2 ? 0x969C6Au : 0x9B7965u);
    }
}

TEST_F(LeaderboardJourneyTest, ANewBestIsMergedIntoTheRowsThatAreThere) {
    local.addPlayers(500);
    launchWith(local.settings);
    endGame({.score = 100});
    awaitRows();
    ASSERT_EQ(ranks(), ranksFrom(392, 412));

    endGame({.score = 50});
    EXPECT_FALSE(screen().loading->visible()) << "no new best, nothing to fetch";

    endGame({.score = 103});
    awaitRows();
    // The new rank is 399, so ranks 389 to 409 are fetched; 410 to 412 stay from before.
    EXPECT_EQ(ranks(), ranksFrom(389, 412));
    EXPECT_EQ(highlighted()->lastRank, 399);
    // Rank 402 was the player's own. Moving up to 399 pushes three players down by one, so Player
    // 401 now stands there.
    EXPECT_EQ(rows().at(402 - 389)->tbxName->text(), "Player 401 ");

    endGame({.score = 400});
    awaitRows();
    // Rank 102 brings 92 to 112, which do not touch the 24 rows already there, so both blocks are
    // kept.
    ASSERT_EQ(rows().size(), 21u + 24);
    EXPECT_EQ(rows()[20]->lastRank, 112);
    // Neighbours are one row height apart, so the jump in rank is drawn as a single empty row,
    // however many ranks it spans.
    EXPECT_EQ(rows()[21]->y() - rows()[20]->y(), 2 * screen().scoresList.rowHeight());
    EXPECT_EQ(highlighted()->lastRank, 102);
    expectOwnRowInTheMiddle();
}

TEST_F(LeaderboardJourneyTest, ARowThatAnotherPlayerTakesLosesTheHighlight) {
    local.addPlayers(5);
    launchWith(local.settings);
    endGame({.score = 9});
    awaitRows();
    ASSERT_EQ(highlighted(), rows().at(0));

    // Rank 1 goes to another player's id, so the highlight must leave the row. The endless name
    // must be cut short of the score column.
    screen().scoresList.updateHighScoreRow({1, std::string(100'000, 'W') + "\n", "rival", 10});
    EXPECT_EQ(highlighted(), nullptr);
    screen().scoresList.updateHighScoreRow({2, "two\nlines\xF0\x9F\x98\x80", "poet", 9});
    // The line break has become a space and the four-byte character is gone; the space at the end
    // follows the other names too.
    EXPECT_EQ(rows()[1]->tbxName->text(), "two lines ");
    EXPECT_LE(rows()[0]->tbxName->bounds().right(), rows()[0]->tbxScore->x());
    EXPECT_LT(rows()[0]->tbxName->text().size(), 100u);
}

TEST_F(LeaderboardJourneyTest, TheNoScoresMessageWaitsForAnEmptyOrFailedAnswer) {
    const auto expectAnswerAwaited = [&] {
        EXPECT_TRUE(shows("loading"));
        EXPECT_FALSE(shows("msgNoScores"));
        awaitRows();
        expectIdleAndEmpty();
    };
    // A score of 0 is not reported, so nothing can fail before the fetch.
    launchWith(local.settings);
    endGame({.score = 0});
    pass(1.2);
    expectAnswerAwaited();
    tap("btnRefresh");
    expectAnswerAwaited();

    launchWith(offline);
    endGame({.score = 0});
    pass(1.2);
    expectAnswerAwaited();
}

TEST_F(LeaderboardJourneyTest, TheScoresScreenFetchesOnlyWhileItsListIsEmpty) {
    launchWith(local.settings);
    // Tapped without a wait, so that the loading sign is seen before an answer can take it away.
    device->tap("stateMainGpu/btnScore");
    EXPECT_TRUE(shows("loading"));
    awaitRows();
    expectIdleAndEmpty();

    // Puts the player on the server behind the game's back; only a new fetch can bring the row.
    local.addPlayer(g().disk->guid(), "Me", 3);
    tap("btnRefresh");
    awaitRows();
    EXPECT_THAT(ranks(), ElementsAre(1));

    tap("btnBackHitArea");
    pass(1);
    // The list still has its row from the last visit, so opening the screen again asks for
    // nothing.
    device->tap("stateMainGpu/btnScore");
    EXPECT_FALSE(shows("loading"));
    EXPECT_THAT(ranks(), ElementsAre(1));
}

TEST_F(LeaderboardJourneyTest, TheRefreshButtonComesBackWhateverTheServerDoes) {
    launchWith(offline);
    endGame({.score = 5});
    awaitRows();
    expectIdleAndEmpty();

    ScriptedServer server;
    launchWith(server.settings);
    device->tap("stateMainGpu/btnScore");
    awaitRows();
    const auto refresh = [&] {
        tap("btnRefresh");
        EXPECT_FALSE(member("btnRefresh").touchable);
    };

    // The largest rank that fits an `int`, so that sums made from it are put to the test as well.
    server.reply("/getPlayerScore", R"(<r error="0" rank="2147483647"/>)");
    std::string flood;
    for (const int rank : ranksFrom(1, 1000))
        flood += platform::concat("<Score rank='", rank, "'/>");
    // Text that is not the expected XML, then well-formed XML with 1000 rows, far more than a
    // page. Each must leave an empty list and a working button.
    for (const std::string& garbage :
         {std::string("<html>Please log in"), "<r><Scores>" + flood + "</Scores></r>"}) {
        server.reply("/getScores", garbage);
        refresh();
        awaitRows();
        expectIdleAndEmpty();
    }

    server.setSilent(true);
    refresh();
    // No answer comes at all, so it is the request's own time limit that has to free the button.
    pass(platform::HttpRequest::TIMEOUT_SECONDS + 1);
    expectIdleAndEmpty();

    server.reply("/getScores", R"(<r rangeStart="2147483647" rangeLength="2">
        <Scores><Score rank="2147483647"/></Scores></r>)");
    // The server is still silent, so the fetch is left waiting and 5 s later the loading sign is
    // still up. The scripted page arrives only after the silence ends.
    refresh();
    pass(5);
    EXPECT_TRUE(shows("loading"));
    server.setSilent(false);
    awaitRows();
    // The next page would start at 2147483648, which no `int` holds; the one row has to stay as it
    // is.
    dragForMore(UP);
    EXPECT_THAT(ranks(), ElementsAre(2147483647));
    EXPECT_TRUE(member("btnRefresh").touchable);
}

TEST_F(LeaderboardJourneyTest, NoRowShowsANumberWrappedOrANameAsBoxes) {
    ScriptedServer server;
    server.reply("/getPlayerScore", R"(<r error="0" rank="1"/>)");
    server.reply("/getScores", R"(<r error="0" rangeStart="1" rangeLength="2"><Scores>
        <Score rank="1" nickname="&#x3164;&#x3164;&#x3164;&#xFFA0;" points="9"/>
        <Score rank="2" nickname="A&#x2800;&#x115F;&#x1160;&#xFFFE;" points="8"/></Scores></r>)");
    launchWith(server.settings);
    device->tap("stateMainGpu/btnScore");
    awaitRows();
    std::vector<std::string> names;
    for (const HighScoreRowGpu* row : rows()) names.push_back(row->tbxName->text());
    // Characters that draw nothing are dropped, which leaves the first name with just the space
    // that ends each name.
    EXPECT_THAT(names, ElementsAre(" ", "A "));

    // One past the largest `int`; 2^32 + 9, which would wrap to 9 points; and an error code that
    // is no number. Each makes the whole page count as failed.
    for (const char* page : {R"(<r rangeStart="1"><Scores><Score rank="2147483648"/></Scores></r>)",
                             R"(<r><Scores><Score rank="1" points="4294967305"/></Scores></r>)",
                             R"(<r error="NaN"><Scores><Score rank="1"/></Scores></r>)"}) {
        server.reply("/getScores", page);
        tap("btnRefresh");
        awaitRows();
        expectIdleAndEmpty();
    }
}

TEST_F(LeaderboardJourneyTest, AFailedReportEmptiesTheListButPagingGoesOnFromTheOldRows) {
    ScriptedServer server;
    server.reply("/getPlayerScore", R"(<r rank="40"/>)");
    server.reply("/getScores", R"(<r><Scores><Score rank="40"/></Scores></r>)");
    launchWith(server.settings);
    g().disk->setBestScore(10);
    endGame({.score = 0});
    awaitRows();
    EXPECT_THAT(ranks(), ElementsAre(40));
    // The script has no reply for a report, so this one fails, while the score of 0 before it was
    // not reported at all.
    endGame({.score = 1});
    awaitRows();
    expectIdleAndEmpty();

    server.takeRequests();
    server.reply("/getScores", R"(<r rangeStart="41"><Scores><Score rank="41"/></Scores></r>)");
    dragForMore(UP);
    // The list is empty by now, yet the request starts right after rank 40, the last row it had.
    EXPECT_THAT(server.takeRequests().at(0), HasSubstr("rangeStart=41&rangeLength=20&"));
    EXPECT_THAT(ranks(), ElementsAre(41));
    EXPECT_FALSE(shows("msgNoScores"));
}

TEST_F(LeaderboardJourneyTest, ReportsOnlyScoresThatTheServerMayLack) {
    ScriptedServer server;
    server.reply("/reportScore", "<r/>");
    server.reply("/getPlayerScore", R"(<r rank="1" score="4"/>)");
    server.reply("/getScores", R"(<r><Scores><Score rank="1"/></Scores></r>)");
    launchWith(server.settings);
    g().disk->setBestScore(10);
    // The server says it has 4, so 0 and 4 are not sent. 5 is sent although the local best is 10,
    // since what counts is the server's score.
    for (const int score : {0, 4, 5, 11}) {
        endGame({.score = score});
        awaitRows();
    }
    EXPECT_THAT(server.takeRequests("/reportScore"),
                ElementsAre(HasSubstr("points=5&"), HasSubstr("points=11&")));
}

}  // namespace
}  // namespace test
