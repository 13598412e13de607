#pragma once

#include <optional>
#include <string>

#include "server/Documents.h"
#include "server/HttpListener.h"
#include "server/ScoreService.h"
#include "server/ScoreStore.h"

namespace server {

struct ServerOptions {
    int port = HttpListener::ANY_FREE_PORT;
    std::string key;
    std::string databasePath = ":memory:";
    std::string documentsFolder;
    // Where the geolocation services say that the player is.
    std::string country = "US";
    HttpLimits limits;
};

// Stands in for every server that the game talks to: the leaderboard at /, the configuration
// documents at /config/, and the geolocation services. It serves for as long as it lives.
class Server {
public:
    // Throws std::runtime_error, with a one-line reason, when it cannot start.
    explicit Server(ServerOptions serverOptions);

    std::string url() const { return listener.url(); }
    ScoreStore& scores() { return store; }

private:
    std::optional<Document> answer(const std::string& target) const;

    ServerOptions options;
    ScoreStore store;
    ScoreService scoreService;
    // Last, so that requests arrive only while everything else exists.
    HttpListener listener;
};

}  // namespace server
