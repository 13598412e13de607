#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/HttpListener.h"
#include "servers/ServerSettings.h"

namespace test {

// A server on a free port that says what a test tells it to, and notes what it was asked.
// Anything that it has no reply for is a 404.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    std::string url() const { return listener.url(); }

    // `path` starts with "/" and has no query.
    void reply(const std::string& path, std::string body);
    // A silent server takes requests, and answers them only when it is no longer silent.
    void setSilent(bool value);

    // The paths, with their queries, that were asked for since the last call and start as given.
    std::vector<std::string> takeRequests(std::string_view start = "/");

private:
    std::optional<server::Document> answer(const std::string& target);

    std::mutex mutex;
    std::condition_variable silenceChanged;
    bool silent = false;
    std::map<std::string, std::string> replies;
    std::vector<std::string> requests;
    server::HttpListener listener;

public:
    const ServerSettings settings{url()};
};

// Nothing listens here, and no other test can happen to get the port.
inline constexpr const char* DEAD_SERVER_URL = "http://127.0.0.1:1/";

}  // namespace test
