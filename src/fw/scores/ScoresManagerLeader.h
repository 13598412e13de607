#pragma once

#include <string>

#include "app/LeaderboardRecords.h"
#include "fw/scores/ScoresManagerBase.h"
#include "zel/collections/LinkedList.h"

namespace flitwen {

class G;
class Leaderboard;
class ScoresList;

// Reports the player's scores, and keeps a window of leaderboard rows around the player, loaded in
// pages and mirrored into the game-over screen's list.
class ScoresManagerLeader final : public ScoresManagerBase {
public:
    // Sends the player's name, if one is saved. `G::leaderboard` must exist.
    explicit ScoresManagerLeader(std::string guid);

    void updateScore(int score, bool isNewHighScore) override;
    void refresh() override;
    void loadMoreFront() override;
    void loadMoreEnd() override;

    const std::string lid = "grp.3092.07.Flitwen.HighScores";
    // The window, in ascending rank. It outlives a failure, which empties only the list.
    zel::LinkedList<LeaderboardScore> list;
    // A read is under way, and no other is started.
    bool waiting = false;

private:
    ScoresList& scoresList() const;
    void setWaiting(bool value);
    void getPlayerScore();
    void append(const LeaderboardScore& record);
    void merge(const LeaderboardGetScoresResponse& page);
    double nudgeFor(int firstRank, int lastRank) const;

    void leader_onGetPlayerScoreComplete(const LeaderboardGetPlayerScoreResponse& response);
    void leader_onGetScoresComplete(const LeaderboardGetScoresResponse& page);
    void leader_onError();

    G& g;
    Leaderboard& leader;
};

}  // namespace flitwen
