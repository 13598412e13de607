#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Xml.h"
#include "server/Query.h"
#include "server/ScoreStore.h"

namespace server {

// The leaderboard protocol: four signed requests, each answered with an XML document whose
// `error` attribute is 0, or 1 with a `reason` when the request is refused.
class ScoreService {
public:
    ScoreService(ScoreStore& scores, std::string signingKey);

    // Nothing when the path is not one of the four.
    std::optional<platform::Xml> answer(std::string_view path, const Query& query) const;

private:
    platform::Xml updateUser(const Query& query) const;
    platform::Xml reportScore(const Query& query) const;
    platform::Xml getPlayerScore(const Query& query) const;
    platform::Xml getScores(const Query& query) const;
    void checkSignature(const Query& query,
                        std::initializer_list<std::string_view> signedNames) const;

    ScoreStore& store;
    std::string key;
};

}  // namespace server
