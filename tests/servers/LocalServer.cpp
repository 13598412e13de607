/*
 * Sets up a real server for a test with its own documents and players. Scores go straight into the
 * server's store, without a request, and documents are written as files into the folder that it
 * was given.
 */
#include "servers/LocalServer.h"

#include <filesystem>

#include "platform/host/Files.h"
#include "support/Paths.h"

namespace test {

namespace {

server::ServerOptions optionsFor(const TempFolder& documents) {
    std::filesystem::copy(sourcePath("assets/server"), documents.path());
    server::ServerOptions options;
    options.key = SIGNING_KEY;
    options.documentsFolder = documents.path();
    return options;
}

// Of the game's own form, "00000000-0000-0000-0000-000000000012" for rank 12.
std::string guidOfRank(int rank) {
    // Ranks count from 1 and an int has at most ten digits, so the number of zeros cannot fall
    // below two.
    const std::string digits = std::to_string(rank);
    return platform::concat("00000000-0000-0000-0000-", std::string(12 - digits.size(), '0'),
                            digits);
}

}  // namespace

// `documents` is declared before `running`, so the folder exists when optionsFor() copies the
// assets into it.
LocalServer::LocalServer() : running(optionsFor(documents)) {}

void LocalServer::addPlayers(int count) {
    for (int rank = 1; rank <= count; ++rank) {
        addPlayer(guidOfRank(rank), platform::concat("Player ", rank), count + 1 - rank);
    }
}

void LocalServer::addPlayer(std::string_view guid, std::string_view nickname, int points) {
    scores().updateUser(guid, nickname, "");
    scores().reportScore(LEADERBOARD_ID, guid, points);
}

void LocalServer::putDocument(std::string_view name, std::string_view content) {
    platform::Files::write(documents / name, platform::asBytes(content));
}

}  // namespace test
