#include "server/ScoreService.h"

#include <algorithm>

#include "platform/codec/Sha1.h"
#include "server/PlayerFields.h"

namespace server {

namespace {

using platform::Xml;

constexpr int MAX_PAGE_ROWS = 100;
constexpr int NO_RANK = -1;
constexpr char SEPARATOR = '|';

// The most that the game takes of a reply to getScores.
constexpr size_t GAME_PAGE_BYTES = 64 << 10;
// The longest page, from the fields' own bounds: each row's name written out at its longest, a
// '"' for every unit ("&quot;"), every number at its longest, and room for each line's indent.
constexpr size_t MAX_NUMBER_CHARS = 11;  // "-2147483648"
constexpr size_t MAX_ESCAPED_UNIT_BYTES = 6;
constexpr size_t MAX_INDENT_BYTES = 16;
constexpr std::string_view ROW_FRAME = R"(<Score rank="" nickname="" points="" guid=""/>)";
constexpr std::string_view PAGE_FRAME =
    R"(<Response error="0" lid="" scope="" rangeStart="" rangeLength=""><Scores></Scores></Response>)";
constexpr size_t MAX_ROW_BYTES = MAX_INDENT_BYTES + ROW_FRAME.size() + 2 * MAX_NUMBER_CHARS +
                                 MAX_NAME_UNITS * MAX_ESCAPED_UNIT_BYTES + GUID_LENGTH;
constexpr size_t MAX_PAGE_BYTES = 3 * MAX_INDENT_BYTES + PAGE_FRAME.size() +
                                  MAX_LEADERBOARD_ID_LENGTH + 3 * MAX_NUMBER_CHARS +
                                  MAX_PAGE_ROWS * MAX_ROW_BYTES;
static_assert(MAX_PAGE_BYTES <= GAME_PAGE_BYTES, "a full page must fit what the game takes");

Xml reply(int error = 0) {
    return Xml("Response").set("error", error);
}

const std::string& playerGuid(const Query& query) {
    const std::string& guid = query.raw("guid");
    if (!isPlayerGuid(guid)) throw BadQuery("guid is not a player id");
    return guid;
}

const std::string& leaderboardId(const Query& query) {
    const std::string& lid = query.raw("lid");
    if (!isLeaderboardId(lid)) throw BadQuery("lid is not a leaderboard id");
    return lid;
}

}  // namespace

ScoreService::ScoreService(ScoreStore& scores, std::string signingKey)
    : store(scores), key(std::move(signingKey)) {}

std::optional<Xml> ScoreService::answer(std::string_view path, const Query& query) const {
    try {
        if (path == "/updateUser") return updateUser(query);
        if (path == "/reportScore") return reportScore(query);
        if (path == "/getPlayerScore") return getPlayerScore(query);
        if (path == "/getScores") return getScores(query);
        return std::nullopt;
    } catch (const BadQuery& refusal) {
        return reply(1).set("reason", refusal.what());
    }
}

Xml ScoreService::updateUser(const Query& query) const {
    checkSignature(query, {"guid", "nickname", "tag"});
    return reply().set(
        "new", store.updateUser(playerGuid(query), query.text("nickname"), query.text("tag")));
}

Xml ScoreService::reportScore(const Query& query) const {
    checkSignature(query, {"guid", "lid", "points"});
    store.reportScore(leaderboardId(query), playerGuid(query), query.integer("points"));
    return reply();
}

Xml ScoreService::getPlayerScore(const Query& query) const {
    checkSignature(query, {"guid", "lid", "scope"});
    const std::optional<Standing> own = store.standing(leaderboardId(query), playerGuid(query));
    return reply().set("rank", own ? own->rank : NO_RANK).set("score", own ? own->points : 0);
}

Xml ScoreService::getScores(const Query& query) const {
    checkSignature(query, {"guid", "lid", "rangeLength", "rangeStart", "scope"});
    playerGuid(query);  // refused unless of the game's form, though the page is anyone's
    const std::string& lid = leaderboardId(query);
    const int start = std::max(1, query.integer("rangeStart"));
    const int length = std::clamp(query.integer("rangeLength"), 0, MAX_PAGE_ROWS);
    const std::vector<Standing> page = store.page(lid, start, length);

    Xml document = reply();
    document.set("lid", lid).set("scope", query.integer("scope"));
    document.set("rangeStart", start).set("rangeLength", page.size());
    Xml& rows = document.add("Scores");
    for (const Standing& standing : page) {
        // Rows stored before the rules came may hold any name and id; a row without a guid is
        // no player's own to the game.
        Xml& row = rows.add("Score")
                       .set("rank", standing.rank)
                       .set("nickname", keptName(standing.nickname))
                       .set("points", standing.points);
        if (isPlayerGuid(standing.guid)) row.set("guid", standing.guid);
    }
    return document;
}

void ScoreService::checkSignature(const Query& query,
                                  std::initializer_list<std::string_view> signedNames) const {
    std::string signedText;
    for (std::string_view name : signedNames) {
        const std::string& field = query.raw(name);
        // A field that held the separator could take over the signature of a longer request.
        if (field.find(SEPARATOR) != std::string::npos) {
            throw BadQuery(platform::concat(name, " holds the separator"));
        }
        signedText += field + SEPARATOR;
    }
    if (query.raw("sig") != platform::sha1Hex(signedText + key)) throw BadQuery("sig is wrong");
}

}  // namespace server
