/*
 * Routes each request by its path: documents under their prefix, then the leaderboard, then
 * geolocation. No result from any of them becomes the listener's 404.
 */
#include "server/Server.h"

#include "server/Geolocation.h"

namespace server {

namespace {

constexpr std::string_view DOCUMENTS_PATH = "/config/";

}  // namespace

Server::Server(ServerOptions serverOptions)
    : options(std::move(serverOptions)),
      store(options.databasePath),
      scoreService(store, options.key),
      listener(
          options.port, [this](const std::string& target) { return answer(target); },
          options.limits) {}

std::optional<Document> Server::answer(const std::string& target) const {
    const std::string path = target.substr(0, target.find('?'));
    if (path.starts_with(DOCUMENTS_PATH)) {
        return readDocument(options.documentsFolder, path.substr(DOCUMENTS_PATH.size()),
                            platform::concat(url(), DOCUMENTS_PATH.substr(1)));
    }
    if (const auto reply = scoreService.answer(path, Query(target))) {
        return Document{reply->toString(), "text/xml; charset=utf-8"};
    }
    if (const auto reply = geolocationReply(path, options.country)) {
        // Replies such as "1;US;" are not JSON.
        return Document{*reply, reply->starts_with('{') ? "application/json" : "text/plain"};
    }
    return std::nullopt;
}

}  // namespace server
