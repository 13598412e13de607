#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

// An HTTP server on a free loopback port, for as long as it lives. It answers on threads of its
// own; platform::HttpRequest::settle() delivers the replies. An unknown path gets status 404.
class LoopbackServer {
public:
    // Over https, the server shows a certificate for 127.0.0.1 that every server of the process
    // shares, made when the first needs it; the game trusts it through trustFile().
    enum class Scheme { http, https };

    // How a path that was given no reply is answered: `body` is sent in `chunks` of that many
    // bytes, each `chunkDelay` real seconds after the last, or whole when `chunks` is 0.
    struct Answer {
        Answer(int code = 404, std::string content = {}, std::string movedTo = {})
            : status(code), body(std::move(content)), location(std::move(movedTo)) {}

        int status;
        std::string body;
        std::string location;
        size_t chunks = 0;
        double chunkDelay = 0;
    };
    using Answering = std::function<Answer(const std::string& path)>;

    explicit LoopbackServer(Scheme scheme = Scheme::http);
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT", and the path.
    std::string url(std::string_view path = "/") const;
    // The certificate as a PEM file, for the setting network.trust_file; empty over http.
    std::string trustFile() const;

    // Each replaces whatever the path, such as "/scores", did before.
    void reply(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    // Called on the server's threads, for every path that has no reply of its own.
    void answerOthers(Answering answering);
    // A silent server takes requests, and answers them only when it is no longer silent.
    void setSilent(bool value);

    // The paths, with their queries, that were asked for since the last call and start as given.
    std::vector<std::string> takeRequests(std::string_view start = "/");

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace test
