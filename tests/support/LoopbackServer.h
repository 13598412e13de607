#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// An HTTP server on a free loopback port, for as long as it lives. It answers on threads of its
// own; platform::HttpRequest::settle() delivers the replies. An unknown path gets status 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" and the path.
    std::string url(std::string_view path = "/") const;

    // Each replaces whatever the path, such as "/scores", did before.
    void reply(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    // A silent server takes requests, and answers them only when it is no longer silent.
    void setSilent(bool value);

    // The paths, with their queries, that were asked for since the last call and start as given.
    std::vector<std::string> takeRequests(std::string_view start = "/");

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace test
