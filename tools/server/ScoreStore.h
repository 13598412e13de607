#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"

namespace server {

struct Standing {
    int rank = 0;  // from 1
    int points = 0;
    std::string guid;
    std::string nickname;

    bool operator==(const Standing&) const = default;
};

// The players, and each one's best score on each leaderboard. No two players share a rank: of
// equal scores, the one reached first stands higher. Any thread may call it; a call waits at most
// LOCK_WAIT in all, behind the other calls and then for another process's lock on the file, and
// throws DatabaseBusy after that.
class ScoreStore {
public:
    static constexpr std::chrono::milliseconds LOCK_WAIT{2000};

    // Waits for the file as a call does; when another process holds it longer, the tables are
    // made by the first call after the lock has passed.
    explicit ScoreStore(const std::string& databasePath);

    // True when the player is new.
    bool updateUser(std::string_view guid, std::string_view nickname, std::string_view tag);
    // Keeps the score only when it beats the player's best.
    void reportScore(std::string_view lid, std::string_view guid, int points);

    std::optional<Standing> standing(std::string_view lid, std::string_view guid);
    // Fewer than `count` at the end of the leaderboard.
    std::vector<Standing> page(std::string_view lid, int firstRank, int count);

private:
    // Runs `operation` on the database, once the tables are there.
    template <class Operation>
    auto withDatabase(Operation operation);

    std::timed_mutex mutex;
    Database database;
    bool tablesMade = false;
};

}  // namespace server
