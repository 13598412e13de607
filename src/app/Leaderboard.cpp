#include "app/Leaderboard.h"

#include <cmath>
#include <limits>

#include "platform/base/Bytes.h"
#include "platform/base/Log.h"
#include "platform/codec/PercentEncoding.h"
#include "platform/codec/Sha1.h"
#include "platform/codec/Xml.h"
#include "zel/utils/Misc.h"

namespace flitwen {

namespace {

using platform::concat;
using platform::Xml;

constexpr int SCOPE = 1;
// Replies are parsed on the frame thread. One of getScores holds rows: 200 of the longest, with
// names of 14 characters that are all escaped, take about 40 KB. The others hold a few attributes.
constexpr size_t MAX_ROWS_REPLY_BYTES = 64 << 10;
constexpr size_t MAX_REPLY_BYTES = 4 << 10;

std::optional<Xml> parseReply(std::string_view body) {
    try {
        return Xml::parse(body);
    } catch (const platform::DecodeError&) {
        return std::nullopt;
    }
}

// Cut toward zero; an absent or blank field, and one that is no number, reads as 0. None when the
// number lies beyond 32 bits, so that nothing is shown wrapped.
std::optional<int32_t> readInteger(const Xml& element, std::string_view key) {
    const double value = element.number(key);
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole < std::numeric_limits<int32_t>::min() ||
        whole > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(whole);
}

// None for an error that is there but no number, which is no success either. A reply without one
// has none.
std::optional<int32_t> readError(const Xml& reply) {
    const bool blank = platform::trim(reply.attribute("error")).empty();
    if (reply.hasAttribute("error") && (blank || std::isnan(reply.number("error")))) {
        return std::nullopt;
    }
    return readInteger(reply, "error");
}

bool succeeded(const Xml& reply) {
    return readError(reply) == 0;
}

std::optional<LeaderboardScore> readScore(const Xml& row) {
    LeaderboardScore score;
    const std::optional<int32_t> rank = readInteger(row, "rank");
    const std::optional<int32_t> points = readInteger(row, "points");
    if (!rank || !points) return std::nullopt;
    score.rank = *rank;
    score.nickname = row.attribute("nickname");
    if (row.hasAttribute("guid")) score.guid = row.attribute("guid");
    score.points = *points;
    return score;
}

}  // namespace

Leaderboard::Leaderboard(std::string playerGuid, std::string serverAddress, std::string signingKey)
    : guid(std::move(playerGuid)), addr(std::move(serverAddress)), secret(std::move(signingKey)) {}

// The player always comes first and the key last; the order between them is not the query's.
template <class... Fields>
std::string Leaderboard::sign(const Fields&... fields) const {
    return platform::sha1Hex(concat(guid, concat('|', fields)..., '|', secret));
}

void Leaderboard::updateUser(std::string_view nickname, std::string_view tag) {
    const std::string escapedName = platform::percentEscape(nickname);
    const std::string escapedTag = platform::percentEscape(tag);
    send(concat("updateUser?guid=", guid, "&nickname=", escapedName, "&tag=", escapedTag),
         sign(escapedName, escapedTag), &Leaderboard::urlLoaderUpdateUser_onComplete,
         MAX_REPLY_BYTES);
}

void Leaderboard::reportScore(std::string_view lid, int points) {
    send(concat("reportScore?lid=", lid, "&guid=", guid, "&points=", points), sign(lid, points),
         &Leaderboard::urlLoaderReportScore_onComplete, MAX_REPLY_BYTES);
}

void Leaderboard::getPlayerScore(std::string_view lid) {
    send(concat("getPlayerScore?lid=", lid, "&scope=", SCOPE, "&guid=", guid), sign(lid, SCOPE),
         &Leaderboard::urlLoaderGetPlayerScore_onComplete, MAX_REPLY_BYTES);
}

void Leaderboard::getScores(std::string_view lid, int rangeStart, int rangeLength) {
    send(concat("getScores?guid=", guid, "&lid=", lid, "&scope=", SCOPE, "&rangeStart=", rangeStart,
                "&rangeLength=", rangeLength),
         sign(lid, rangeLength, rangeStart, SCOPE), &Leaderboard::urlLoaderGetScores_onComplete,
         MAX_ROWS_REPLY_BYTES);
}

void Leaderboard::send(const std::string& request, const std::string& signature,
                       ReplyHandler onReply, size_t maxReplyBytes) {
    urlLoaders.remove_if([](const platform::HttpRequest& loader) { return !loader.loading(); });
    platform::HttpRequest& loader = urlLoaders.emplace_back(maxReplyBytes);
    loader.onComplete.add({this, onReply});
    loader.onError.add({this, &Leaderboard::fail});
    loader.load(concat(addr, request, "&sig=", signature));
}

void Leaderboard::urlLoaderUpdateUser_onComplete(std::string_view body) {
    const std::optional<Xml> reply = parseReply(body);
    if (!reply || !succeeded(*reply)) return;
    platform::log("[Leaderboard::urlLoaderUpdateUser_onComplete] new=",
                  zel::Misc::parseBoolean(reply->attribute("new")));
}

void Leaderboard::urlLoaderReportScore_onComplete(std::string_view body) {
    const std::optional<Xml> reply = parseReply(body);
    if (!reply || !succeeded(*reply)) return;
    platform::log("[Leaderboard::urlLoaderReportScore_onComplete] reported");
}

void Leaderboard::urlLoaderGetPlayerScore_onComplete(std::string_view body) {
    const std::optional<Xml> reply = parseReply(body);
    if (!reply) return fail("the reply to getPlayerScore is not XML");
    const std::optional<int32_t> error = readError(*reply);
    if (!error) return fail("the reply to getPlayerScore has an error that is no number");
    LeaderboardGetPlayerScoreResponse& response = getPlayerScoreResponse;
    response.error = *error;
    if (response.error != 0) return fail(concat("getPlayerScore error=", response.error));

    const std::optional<int32_t> rank = readInteger(*reply, "rank");
    const std::optional<int32_t> score = readInteger(*reply, "score");
    if (!rank || !score) return fail("the reply to getPlayerScore has a number beyond 32 bits");
    response.rank = *rank;
    response.score = *score;
    onGetPlayerScoreComplete.dispatch(response);
}

void Leaderboard::urlLoaderGetScores_onComplete(std::string_view body) {
    const std::optional<Xml> reply = parseReply(body);
    if (!reply) return fail("the reply to getScores is not XML");
    const std::optional<int32_t> error = readError(*reply);
    if (!error) return fail("the reply to getScores has an error that is no number");
    LeaderboardGetScoresResponse& response = getScoresResponse;
    response.error = *error;
    if (response.error != 0) return fail(concat("getScores error=", response.error));

    const std::optional<int32_t> scope = readInteger(*reply, "scope");
    const std::optional<int32_t> rangeStart = readInteger(*reply, "rangeStart");
    const std::optional<int32_t> rangeLength = readInteger(*reply, "rangeLength");
    std::vector<LeaderboardScore> scores;
    bool fits = scope && rangeStart && rangeLength;
    for (const Xml* rows : reply->childrenNamed("Scores")) {
        for (const Xml* row : rows->childrenNamed("Score")) {
            const std::optional<LeaderboardScore> score = readScore(*row);
            fits = fits && score;
            if (fits) scores.push_back(*score);
        }
    }
    if (!fits) return fail("the reply to getScores has a number beyond 32 bits");

    response.lid = reply->attribute("lid");
    response.scope = *scope;
    response.rangeStart = *rangeStart;
    response.rangeLength = *rangeLength;
    response.scores = std::move(scores);
    onGetScoresComplete.dispatch(response);
}

void Leaderboard::fail(std::string_view reason) {
    platform::log("[Leaderboard::fail] ", reason);
    onError.dispatch(*this);
}

}  // namespace flitwen
