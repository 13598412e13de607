/*
 * Fetches the leaderboard around the player and feeds it to the screen's ScoresList. A fetch from
 * updateScore or refresh asks for the player's rank, then for the rows around it; loadMoreFront
 * and loadMoreEnd ask for rows directly. Replies arrive in the leader_on handlers, which fill an
 * empty list or merge the page into the records held. While waiting is set no other fetch starts,
 * and list keeps the known records, its head and tail marking the window's first and last rank.
 */
#include "fw/scores/ScoresManagerLeader.h"

#include <algorithm>
#include <ranges>

#include "app/Disk.h"
#include "app/G.h"
#include "app/Leaderboard.h"
#include "fw/scores/StateGameOverGpu.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"
#include "zel/utils/ManualTimerJugglingPool.h"

namespace flitwen {

namespace {

// Ranks come from the server and may be anything, so sums of them wrap.
using platform::wrappingAdd;
using platform::wrappingSub;

constexpr int ROWS_AROUND_PLAYER = 10;
constexpr int PAGE_ROWS = 20;
// A reply with more rows is garbage, and making them all would freeze the game.
constexpr size_t MOST_ROWS_IN_A_REPLY = 10 * PAGE_ROWS;
// Lets a reported score reach the server before the rank is asked for.
constexpr double FETCH_DELAY_SECONDS = 1.5;
constexpr double NUDGE_ROWS = 1.5;
constexpr double NUDGE_SECONDS = 0.2;

// The rank `rows` places higher, but at least 1: 35 and 20 give 15, 8 and 20 give 1. Comparing
// before subtracting also turns a negative rank into 1 without overflow.
int rankAbove(int rank, int rows) {
    return rank > rows ? rank - rows : 1;
}

}  // namespace

ScoresManagerLeader::ScoresManagerLeader(std::string guid) : g(G::i()), leader(*g.leaderboard) {
    // Rows are recognised as the player's own by comparing their guid with this.
    playerID = std::move(guid);
    if (const auto name = g.disk->playerName()) leader.updateUser(*name, g.disk->tag());
    leader.onGetPlayerScoreComplete.add(
        {this, &ScoresManagerLeader::leader_onGetPlayerScoreComplete});
    leader.onGetScoresComplete.add({this, &ScoresManagerLeader::leader_onGetScoresComplete});
    leader.onError.add({this, &ScoresManagerLeader::leader_onError});
}

void ScoresManagerLeader::updateScore(int score, bool isNewHighScore) {
    if (isNewHighScore || score > leader.getPlayerScoreResponse.score) {
        leader.reportScore(lid, score);
    }
    // A score that is no new best fetches only while no records are held.
    if (!waiting && (isNewHighScore || !list.head)) {
        // Set before the delay, so that dragging or refreshing meanwhile starts no second fetch.
        setWaiting(true);
        g.mtPool->pop().init(FETCH_DELAY_SECONDS, 1, {this, &ScoresManagerLeader::getPlayerScore});
    }
}

void ScoresManagerLeader::refresh() {
    scoresList().clearHighScores();
    if (waiting) return;
    // With no records held, the reply is appended and centred on the player instead of merged.
    list = {};
    getPlayerScore();
    setWaiting(true);
}

void ScoresManagerLeader::loadMoreFront() {
    if (waiting || !list.head) return;
    const int start = rankAbove(list.head->data.rank, PAGE_ROWS);
    // Head rank 35 asks for 20 rows from 15, head rank 8 for the 7 rows from 1. Head rank 1 gives
    // 0, as nothing lies above it.
    const int length = wrappingSub(list.head->data.rank, start);
    if (length == 0) return;
    setWaiting(true);
    leader.getScores(lid, start, length);
}

void ScoresManagerLeader::loadMoreEnd() {
    if (waiting || !list.tail) return;
    setWaiting(true);
    leader.getScores(lid, wrappingAdd(list.tail->data.rank, 1), PAGE_ROWS);
}

// Needs the game-over screen to exist.
ScoresList& ScoresManagerLeader::scoresList() const {
    return g.stateGameOverGpu->scoresList;
}

void ScoresManagerLeader::setWaiting(bool value) {
    waiting = value;
    if (!g.stateGameOverGpu) return;
    scoresList().enableRefresh(!waiting);
    // Only the answer can tell that there is nothing to show.
    if (waiting) scoresList().showNoScores(false);
}

void ScoresManagerLeader::getPlayerScore() {
    leader.getPlayerScore(lid);
}

// Adds to the records and to the visible rows together, since merge decides by list where a row
// belongs.
void ScoresManagerLeader::append(const LeaderboardScore& record) {
    list.pushOne(record);
    scoresList().addHighScoreRowEnd(record);
}

void ScoresManagerLeader::leader_onGetPlayerScoreComplete(
    const LeaderboardGetPlayerScoreResponse& response) {
    const bool ranked = response.rank != LeaderboardGetPlayerScoreResponse::NO_RANK;
    scoresList().showNoScores(!ranked);
    if (!ranked) return setWaiting(false);
    // Rank 35 asks for ranks 25 to 45, rank 4 for 1 to 21. Waiting stays set, because this second
    // request belongs to the same fetch.
    leader.getScores(lid, rankAbove(response.rank, ROWS_AROUND_PLAYER), 2 * ROWS_AROUND_PLAYER + 1);
}

void ScoresManagerLeader::leader_onGetScoresComplete(const LeaderboardGetScoresResponse& page) {
    if (page.scores.size() > MOST_ROWS_IN_A_REPLY) return leader_onError();
    setWaiting(false);
    if (list.head) {
        merge(page);
    } else {
        for (const LeaderboardScore& record : page.scores) append(record);
        scoresList().focusLocalPlayerScore();
    }
    // The message of an earlier failure would lie across the rows.
    if (scoresList().scoreRows.length > 0) scoresList().showNoScores(false);
}

// Rows beyond an end of the window are added there; the others redraw the row of their rank.
void ScoresManagerLeader::merge(const LeaderboardGetScoresResponse& page) {
    ScoresList& rows = scoresList();
    const int lastRank = wrappingSub(wrappingAdd(page.rangeStart, page.rangeLength), 1);
    // True inside the window or directly beside it: for ranks 25 to 45, 24 and 46 count too. The
    // 64-bit parameter keeps the additions from overflowing at extreme ranks.
    const auto touchesWindow = [this](int64_t rank) {
        return rank + 1 >= list.head->data.rank && rank - 1 <= list.tail->data.rank;
    };
    // A page of ranks 1 to 10 does not meet a window that begins at 25, so a gap shows that ranks
    // are left out.
    if (!touchesWindow(page.rangeStart) && !touchesWindow(lastRank)) {
        rows.addHighScoreRowFrontMargin();
    }
    // Has to come before rows are added, which changes the window's ends and the slide's limits
    // that it compares.
    const double nudge = nudgeFor(page.rangeStart, lastRank);

    // Backwards, because each front row goes above the one before: 24, then 23, then 22.
    for (const LeaderboardScore& record : std::views::reverse(page.scores)) {
        if (record.rank < list.head->data.rank) {
            list.queueOne(record);
            rows.addHighScoreRowFront(record);
        } else {
            rows.updateHighScoreRow(record);
        }
    }

    if (std::ranges::count(page.scores, leader.guid, &LeaderboardScore::guid) > 0) {
        rows.focusLocalPlayerScore();
    } else if (nudge != 0) {
        const double y = rows.scoresLayer->y();
        g.metPool->pop()
            .init(rows.scoresLayer, "y", zel::TF::RIO, y, y + nudge, NUDGE_SECONDS)
            .start();
    }

    // Forwards this time, each row going below the last. Records added at the front come by again
    // and are matched to their rows by rank.
    for (const LeaderboardScore& record : page.scores) {
        if (record.rank > list.tail->data.rank) {
            append(record);
        } else {
            rows.updateHighScoreRow(record);
        }
    }
}

// How far the list glides to reveal a page that joins the end at which it rests; else 0.
double ScoresManagerLeader::nudgeFor(int firstRank, int lastRank) const {
    const ScoresList& rows = scoresList();
    const double h = rows.rowHeight();
    const auto restsAt = [&](double limit) { return std::abs(rows.scoresLayer->y() - limit) < h; };
    if (lastRank == wrappingSub(list.head->data.rank, 1) && restsAt(rows.scoresSlide.max)) {
        // Positive moves the layer down and uncovers rows above: with rows 20 high it glides by
        // 30. Resting means less than one row from the limit.
        return NUDGE_ROWS * h;
    }
    if (firstRank == wrappingAdd(list.tail->data.rank, 1) && restsAt(rows.scoresSlide.min)) {
        return -NUDGE_ROWS * h;
    }
    return 0;
}

void ScoresManagerLeader::leader_onError() {
    // Released before the check for a screen, or a failure without one would block later fetches.
    setWaiting(false);
    if (!g.stateGameOverGpu) return;
    scoresList().showNoScores(true);
    scoresList().clearHighScores();
}

}  // namespace flitwen
