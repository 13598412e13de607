#pragma once

#include <cstddef>
#include <string>

#include "servers/ScriptedServer.h"

namespace test {

// A server that answers every request of the game as a hostile network would. Each reply is made
// for what its path carries, score calls, configurations, geolocation, the house-ad document and
// its pictures, the version file and the share link, so that it gets past the first checks.
class HostileServer : public ScriptedServer {
public:
    using ScriptedServer::ScriptedServer;

    // What a well-behaved server would say, and the ways of a hostile one.
    enum class Kind { wellFormed, empty, random, truncated, nested, oversized, slow, redirected };

    // Where the house-ad documents that this server writes send their pictures.
    static constexpr const char* PICTURES = "/pictures/";

    // From now on, every path without a reply of its own is answered so. `bytes` is the size of
    // an oversized reply.
    void answerAll(Kind kind, size_t bytes = 0);

    // A reply that the game would take, for what the path carries. It is padded with more of the
    // same, rows, apps or unknown members, up to about `bytes`.
    std::string wellFormed(const std::string& path, size_t bytes = 0) const;
    // A house-ad document of one app, opened at `link`, with one picture at `picture`.
    std::string houseAdDocument(const std::string& link, const std::string& picture,
                                size_t bytes = 0) const;

private:
    Answer answer(Kind kind, size_t bytes, const std::string& path) const;
};

}  // namespace test
