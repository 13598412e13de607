#pragma once

#include <string>
#include <string_view>

#include "server/Server.h"
#include "servers/ServerSettings.h"

namespace test {

// The real stand-in server on a free port, with no players and its own copy of assets/server.
class LocalServer {
public:
    LocalServer();

    std::string url() const { return running.url(); }
    server::ScoreStore& scores() { return running.scores(); }

    // Ranks 1 to `count`: "Player 1" has `count` points, each next one a point less.
    void addPlayers(int count);
    void addPlayer(std::string_view guid, std::string_view nickname, int points);
    // Adds or replaces what is served at config/`name`.
    void putDocument(std::string_view name, std::string_view content);

    TempFolder documents;

private:
    server::Server running;

public:
    const ServerSettings settings{url()};
};

}  // namespace test
