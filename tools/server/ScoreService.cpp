#include "server/ScoreService.h"

#include <algorithm>

#include "platform/codec/Sha1.h"

namespace server {

namespace {

using platform::Xml;

constexpr int MAX_PAGE_ROWS = 100;
// The game shows at most this many UTF-16 code units of a name. Kept to that, a window of the
// game's 21 rows stays far under the 64 KiB that it takes of a reply, whatever the names hold.
constexpr size_t MAX_NAME_UNITS = 64;
constexpr int NO_RANK = -1;
constexpr char SEPARATOR = '|';

Xml reply(int error = 0) {
    return Xml("Response").set("error", error);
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
    return reply().set("new",
                       store.updateUser(query.raw("guid"), query.text("nickname", MAX_NAME_UNITS),
                                        query.text("tag", MAX_NAME_UNITS)));
}

Xml ScoreService::reportScore(const Query& query) const {
    checkSignature(query, {"guid", "lid", "points"});
    store.reportScore(query.raw("lid"), query.raw("guid"), query.integer("points"));
    return reply();
}

Xml ScoreService::getPlayerScore(const Query& query) const {
    checkSignature(query, {"guid", "lid", "scope"});
    const std::optional<Standing> own = store.standing(query.raw("lid"), query.raw("guid"));
    return reply().set("rank", own ? own->rank : NO_RANK).set("score", own ? own->points : 0);
}

Xml ScoreService::getScores(const Query& query) const {
    checkSignature(query, {"guid", "lid", "rangeLength", "rangeStart", "scope"});
    const int start = std::max(1, query.integer("rangeStart"));
    const int length = std::clamp(query.integer("rangeLength"), 0, MAX_PAGE_ROWS);
    const std::vector<Standing> page = store.page(query.raw("lid"), start, length);

    Xml document = reply();
    document.set("lid", query.raw("lid")).set("scope", query.integer("scope"));
    document.set("rangeStart", start).set("rangeLength", page.size());
    Xml& rows = document.add("Scores");
    for (const Standing& standing : page) {
        rows.add("Score")
            .set("rank", standing.rank)
            .set("nickname", standing.nickname)
            .set("points", standing.points)
            .set("guid", standing.guid);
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
