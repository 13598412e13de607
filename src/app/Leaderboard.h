#pragma once

#include <list>
#include <string>
#include <string_view>

#include "app/LeaderboardRecords.h"
#include "platform/host/HttpRequest.h"
#include "zel/signal/Signal.h"

namespace flitwen {

// The client of the score server: sends its four signed requests and reads the replies. Every
// operation returns at once, and every request runs to its end, beside any others.
class Leaderboard : public virtual platform::Trackable {
public:
    // `serverAddress` ends in "/".
    Leaderboard(std::string playerGuid, std::string serverAddress, std::string signingKey);

    void updateUser(std::string_view nickname, std::string_view tag);
    void reportScore(std::string_view lid, int points);
    // Each of these two ends in its own signal or in `onError`.
    void getPlayerScore(std::string_view lid);
    void getScores(std::string_view lid, int rangeStart, int rangeLength);

    const std::string guid;

    // A failed request changes at most their `error`.
    LeaderboardGetPlayerScoreResponse getPlayerScoreResponse;
    LeaderboardGetScoresResponse getScoresResponse;

    zel::Signal<const LeaderboardGetPlayerScoreResponse&> onGetPlayerScoreComplete;
    zel::Signal<const LeaderboardGetScoresResponse&> onGetScoresComplete;
    // Any request that did not get through, and a read that was refused or is unreadable.
    zel::Signal<Leaderboard&> onError;

private:
    using ReplyHandler = void (Leaderboard::*)(std::string_view body);

    template <class... Fields>
    std::string sign(const Fields&... fields) const;
    void send(const std::string& request, const std::string& signature, ReplyHandler onReply,
              size_t maxReplyBytes);

    void urlLoaderUpdateUser_onComplete(std::string_view body);
    void urlLoaderReportScore_onComplete(std::string_view body);
    void urlLoaderGetPlayerScore_onComplete(std::string_view body);
    void urlLoaderGetScores_onComplete(std::string_view body);
    void fail(std::string_view reason);

    std::string addr;
    std::string secret;
    std::list<platform::HttpRequest> urlLoaders;
};

}  // namespace flitwen
