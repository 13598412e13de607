#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/Connection.h"
#include "server/ConnectionPool.h"
#include "server/Documents.h"

namespace server {

// Answers HTTP GET requests on a loopback port, on threads of its own, for as long as it lives.
// One request a connection. A connection that finds every worker busy is answered 503 at once, a
// head that takes too long 408, and one too large 431.
class HttpListener {
public:
    static constexpr int ANY_FREE_PORT = 0;

    // Gets the path with its query, as sent. No document is status 404; an exception, 500.
    using Handler = std::function<std::optional<Document>(const std::string& target)>;

    // Throws std::runtime_error when the port cannot be had.
    HttpListener(int wantedPort, Handler handler, HttpLimits httpLimits = {});
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // "http://127.0.0.1:59731/"
    std::string url() const;

private:
    class Answering;

    void acceptConnections();
    void serve(int socket);

    HttpLimits limits;
    std::unique_ptr<Answering> http;
    int listening = -1;
    int port = 0;
    // Written to once, to end every wait.
    std::array<int, 2> stopSignal = {-1, -1};
    std::optional<ConnectionPool> pool;
    std::thread thread;
};

}  // namespace server
