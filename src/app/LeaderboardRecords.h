#pragma once

#include <optional>
#include <string>
#include <vector>

// What the score server answers. An `error` of 0 is success.
namespace flitwen {

// One row of the leaderboard.
struct LeaderboardScore {
    int rank = 0;  // from 1
    std::string nickname;
    std::optional<std::string> guid;
    int points = 0;

    bool operator==(const LeaderboardScore&) const = default;
};

struct LeaderboardGetPlayerScoreResponse {
    // The rank of a player who has no score on the leaderboard.
    static constexpr int NO_RANK = -1;

    int error = 0;
    int rank = 0;
    int score = 0;
};

struct LeaderboardGetScoresResponse {
    int error = 0;
    std::string lid;
    int scope = 0;
    // The range that was served.
    int rangeStart = 0;
    int rangeLength = 0;
    // In ascending rank.
    std::vector<LeaderboardScore> scores;
};

}  // namespace flitwen
