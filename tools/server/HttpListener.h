#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/Documents.h"

namespace httplib {
class Server;
}

namespace server {

// Answers HTTP GET requests on a loopback port, on threads of its own, for as long as it lives.
class HttpListener {
public:
    static constexpr int ANY_FREE_PORT = 0;

    // Gets the path with its query, as sent. No document is status 404; an exception, 500.
    using Handler = std::function<std::optional<Document>(const std::string& target)>;

    // Throws std::runtime_error when the port cannot be had.
    HttpListener(int wantedPort, Handler handler);
    ~HttpListener();

    // "http://127.0.0.1:59731/"
    std::string url() const;

private:
    std::unique_ptr<httplib::Server> http;
    int port;
    std::thread thread;
};

}  // namespace server
