#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// An HTTP server on a free loopback port, for as long as it lives. It answers on threads of its
// own; platform::HttpRequest::settle() delivers the replies. An unknown path gets status 404.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string location = {};  // of a redirect
    };
    // Given the path and query exactly as they were sent.
    using Handler = std::function<Reply(const std::string& target)>;

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" and the path.
    std::string url(std::string_view path = "/") const;

    // Each replaces whatever the path, such as "/scores", did before.
    void serve(const std::string& path, std::string body, int status = 200);
    void handle(const std::string& path, Handler handler);
    // Takes requests and never answers them.
    void stall(const std::string& path);

    // The path and query of every request so far, oldest first.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace test
