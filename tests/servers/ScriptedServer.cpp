/*
 * Answers requests with the bodies that a test has set and records each target. The listener is
 * given answer() as its handler, and one mutex guards the replies, the record and the silence that
 * they share with the test.
 */
#include "servers/ScriptedServer.h"

#include <utility>

namespace test {

ScriptedServer::ScriptedServer()
    : listener(server::HttpListener::ANY_FREE_PORT,
               [this](const std::string& target) { return answer(target); }) {}

ScriptedServer::~ScriptedServer() {
    setSilent(false);
}

void ScriptedServer::reply(const std::string& path, std::string body) {
    const std::scoped_lock lock(mutex);
    replies[path] = std::move(body);
}

void ScriptedServer::setSilent(bool value) {
    const std::scoped_lock lock(mutex);
    silent = value;
    silenceChanged.notify_all();
}

std::vector<std::string> ScriptedServer::takeRequests(std::string_view start) {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> taken = std::exchange(requests, {});
    std::erase_if(taken, [&](const std::string& target) { return !target.starts_with(start); });
    return taken;
}

std::optional<server::Document> ScriptedServer::answer(const std::string& target) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so a test can see a request that the silent server still holds.
    requests.push_back(target);
    silenceChanged.wait(lock, [this] { return !silent; });
    // The query is left out: "/a?b=1" finds the reply for "/a". Without a '?' the whole target is
    // kept.
    const auto found = replies.find(target.substr(0, target.find('?')));
    if (found == replies.end()) return std::nullopt;
    return server::Document{found->second, "text/plain"};
}

}  // namespace test
