#include "server/HttpListener.h"

#include <cstring>

#include <httplib.h>

#include "platform/base/Text.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int NOT_FOUND = 404;
// Stopping waits for every open connection, so an idle one must not last.
constexpr int IDLE_SECONDS = 1;

// The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
void reuseAddress(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int bindPort(httplib::Server& http, int wanted) {
    if (wanted == HttpListener::ANY_FREE_PORT) return http.bind_to_any_port(LOOPBACK);
    return http.bind_to_port(LOOPBACK, wanted) ? wanted : -1;
}

}  // namespace

HttpListener::HttpListener(int wantedPort, Handler handler)
    : http(std::make_unique<httplib::Server>()) {
    socket_t listeningSocket = INVALID_SOCKET;
    http->set_socket_options([&listeningSocket](socket_t socket) {
        listeningSocket = socket;
        reuseAddress(socket);
    });
    http->set_keep_alive_max_count(1);
    http->set_keep_alive_timeout(IDLE_SECONDS);
    http->set_read_timeout(IDLE_SECONDS);
    http->set_tcp_nodelay(true);
    http->set_pre_routing_handler(
        [answer = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
            const auto document = request.method == "GET" ? answer(request.target) : std::nullopt;
            if (document) {
                reply.set_content(document->body, document->contentType);
            } else {
                reply.status = NOT_FOUND;
            }
            return httplib::Server::HandlerResponse::Handled;
        });

    port = bindPort(*http, wantedPort);
    if (port < 0) {
        throw std::runtime_error(
            platform::concat("cannot listen on port ", wantedPort, ": ", std::strerror(errno)));
    }
    // The library leaves room for five waiting connections; the game opens more at start-up.
    listen(listeningSocket, SOMAXCONN);
    thread = std::thread([this] { http->listen_after_bind(); });
    // Until then, `stop` would do nothing.
    while (!http->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    http->stop();
    thread.join();
}

std::string HttpListener::url() const {
    return platform::concat("http://", LOOPBACK, ':', port, '/');
}

}  // namespace server
