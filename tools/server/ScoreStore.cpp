/*
 * Keeps players and their best scores in SQL tables. Every public call passes its work to
 * `withDatabase`, which takes the mutex, limits the wait and makes the tables when needed. Ranks
 * are not stored but follow from points and then id, and `standing` and `page` must use that same
 * order to agree.
 */
#include "server/ScoreStore.h"

namespace server {

namespace {

// A new best replaces its row, so `id` orders the scores by when they were reached.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS players (
        guid TEXT PRIMARY KEY,
        nickname TEXT NOT NULL,
        tag TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        lid TEXT NOT NULL,
        guid TEXT NOT NULL,
        points INTEGER NOT NULL,
        UNIQUE (lid, guid));
    CREATE INDEX IF NOT EXISTS ranking ON scores (lid, points DESC, id);
)";

// With a best of 500, a report of 400 or 500 inserts nothing, so the old row keeps its id and its
// place among equals. A report of 501 replaces the row through UNIQUE (lid, guid) and takes a new,
// higher id.
constexpr const char* KEEP_BEST = R"(
    INSERT OR REPLACE INTO scores (lid, guid, points)
    SELECT ?1, ?2, ?3
    WHERE NOT EXISTS (SELECT 1 FROM scores WHERE lid = ?1 AND guid = ?2 AND points >= ?3)
)";

// The rank is the rows with more points plus the equal ones up to and including its own. For 900,
// 700 (id 3) and 700 (id 8), the last gets 1 + 2 = 3. The left join keeps a score whose guid has
// no player row.
constexpr const char* STANDING = R"(
    SELECT (SELECT count(*) FROM scores WHERE lid = ?1 AND points > own.points) +
           (SELECT count(*) FROM scores WHERE lid = ?1 AND points = own.points AND id <= own.id),
           points, nickname
    FROM scores AS own LEFT JOIN players USING (guid)
    WHERE lid = ?1 AND guid = ?2
)";

// The inner query skips the rows above the page in the index alone.
constexpr const char* PAGE = R"(
    SELECT points, guid, nickname
    FROM scores LEFT JOIN players USING (guid)
    WHERE id IN (SELECT id FROM scores WHERE lid = ?1 ORDER BY points DESC, id LIMIT ?2 OFFSET ?3)
    ORDER BY points DESC, id
)";

}  // namespace

template <class Operation>
auto ScoreStore::withDatabase(Operation operation) {
    // One deadline for both waits, so that a call queued behind others waits no longer in all.
    const Database::Clock::time_point deadline = Database::Clock::now() + LOCK_WAIT;
    // Held until `operation` has returned, so results are copied out of the rows before another
    // thread can use the database.
    const std::unique_lock lock(mutex, deadline);
    if (!lock.owns_lock()) throw DatabaseBusy("the other requests held the database too long");
    database.waitForLocksUntil(deadline);
    // Guarded by the mutex. The flag is set only after the script succeeds, so a failed attempt is
    // repeated by the next call.
    if (!tablesMade) {
        database.executeScript(SCHEMA);
        tablesMade = true;
    }
    return operation();
}

ScoreStore::ScoreStore(const std::string& databasePath) : database(databasePath) {
    try {
        // The empty operation is there for the table making alone.
        withDatabase([] {});
    } catch (const DatabaseBusy&) {
        // Any other fault of the file is for the caller to hear of now.
    }
}

bool ScoreStore::updateUser(std::string_view guid, std::string_view nickname,
                            std::string_view tag) {
    return withDatabase([&] {
        // Must be asked before the insert, after which the row always exists.
        const bool known = database.query("SELECT 1 FROM players WHERE guid = ?", {guid}).next();
        database.execute("INSERT OR REPLACE INTO players VALUES (?, ?, ?)", {guid, nickname, tag});
        return !known;
    });
}

void ScoreStore::reportScore(std::string_view lid, std::string_view guid, int points) {
    withDatabase([&] { database.execute(KEEP_BEST, {lid, guid, points}); });
}

std::optional<Standing> ScoreStore::standing(std::string_view lid, std::string_view guid) {
    return withDatabase([&]() -> std::optional<Standing> {
        Database::Rows row = database.query(STANDING, {lid, guid});
        if (!row.next()) return std::nullopt;
        return Standing{row.integer(0), row.integer(1), std::string(guid), row.text(2)};
    });
}

std::vector<Standing> ScoreStore::page(std::string_view lid, int firstRank, int count) {
    return withDatabase([&] {
        std::vector<Standing> standings;
        // Ranks start at 1 and offsets at 0: firstRank 11 with count 10 skips 10 rows and numbers
        // the rest 11 to 20.
        Database::Rows rows = database.query(PAGE, {lid, count, firstRank - 1});
        for (int rank = firstRank; rows.next(); ++rank) {
            standings.push_back({rank, rows.integer(0), rows.text(1), rows.text(2)});
        }
        return standings;
    });
}

}  // namespace server
