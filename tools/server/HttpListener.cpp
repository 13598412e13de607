/*
 * One thread accepts connections and offers each socket to a pool, whose workers run `serve`. A
 * worker reads the head under the limits, then lets the HTTP library parse it and write the reply,
 * with the handler supplying the document. The stop pipe is shared by the accept loop and the
 * connections, so a single byte in it reaches them all. Construction and destruction both depend
 * on their order, since the threads use the other members.
 */
#include "server/HttpListener.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Text.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int NOT_FOUND = 404;
constexpr int TOO_SLOW = 408;
constexpr int TOO_LARGE = 431;
constexpr int BUSY = 503;
// No request of the game has a body.
constexpr size_t MAX_BODY_BYTES = 64 * 1024;
// How long a refused client is given to stop sending and read its answer.
constexpr auto REFUSAL_LINGER = std::chrono::milliseconds(500);
// After a failed accept, such as one for want of descriptors, before the next.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(10);

// `name` is getpeername or getsockname, which share a signature. On failure `ip` and `port` stay
// as the caller set them, so `portOf` then gives 0.
void addressOf(int socket, decltype(getpeername) name, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(address.sin_port);
}

// What the library reads a request from and writes its reply to.
class ConnectionStream final : public httplib::Stream {
public:
    // Holds only a reference: the connection must outlive the stream, as it does in `serve`, where
    // it is declared first.
    explicit ConnectionStream(Connection& connection) : from(connection) {}

    bool is_readable() const override { return from.readable(); }
    bool is_writable() const override { return from.writable(); }
    ssize_t read(char* into, size_t size) override { return from.read(into, size); }
    ssize_t write(const char* bytes, size_t size) override { return from.write(bytes, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(from.socket(), getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(from.socket(), getsockname, ip, port);
    }
    socket_t socket() const override { return from.socket(); }

private:
    Connection& from;
};

int listenOn(int wantedPort) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    const int on = 1;
    // Lets a restarted server bind the port while connections of the previous one still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(wantedPort));
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    // The game opens many connections at once at start-up.
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket, SOMAXCONN) != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        if (socket >= 0) close(socket);
        throw std::runtime_error(
            platform::concat("cannot listen on port ", wantedPort, ": ", std::strerror(error)));
    }
    return socket;
}

// Asks the socket itself, since for a wanted port of 0 the system picks the number during bind.
int portOf(int socket) {
    std::string ignored;
    int port = 0;
    addressOf(socket, getsockname, ignored, port);
    return port;
}

}  // namespace

// The library parses the head and writes the reply; the sockets, threads and limits are ours.
class HttpListener::Answering : public httplib::Server {
public:
    bool answer(httplib::Stream& stream) {
        bool closed = false;
        // process_request is protected in the library, hence the derived class. The `true` asks
        // for the connection to be closed after this reply, which keeps it to one request a
        // connection.
        return process_request(stream, true, closed, nullptr);
    }
};

HttpListener::HttpListener(int wantedPort, Handler handler, HttpLimits httpLimits)
    : limits(httpLimits), http(std::make_unique<Answering>()) {
    http->set_payload_max_length(MAX_BODY_BYTES);
    // This handler runs before the library's routing and always reports the request as handled, so
    // no routes are registered. Methods other than GET get the same 404 as an unknown path,
    // without the handler being called.
    http->set_pre_routing_handler(
        [answer = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
            // The target is passed rather than the library's path, which is already unescaped and
            // has lost its query; signatures are checked over the text as sent.
            const auto document = request.method == "GET" ? answer(request.target) : std::nullopt;
            if (document) {
                reply.set_content(document->body, document->contentType);
            } else {
                reply.status = NOT_FOUND;
            }
            return httplib::Server::HandlerResponse::Handled;
        });

    listening = listenOn(wantedPort);
    // Must follow listenOn, as the port is settled only by then. Clients that connect from here on
    // wait in the backlog until the accept thread runs.
    port = portOf(listening);
    if (pipe2(stopSignal.data(), O_CLOEXEC) != 0) {
        close(listening);
        throw std::runtime_error(platform::concat("cannot serve: ", std::strerror(errno)));
    }
    // Needs the stop pipe, which `serve` hands to each connection. The accept thread comes last
    // because it uses the pool, the pipe and the listening socket.
    pool.emplace(limits.workers, [this](int socket) { serve(socket); });
    thread = std::thread([this] { acceptConnections(); });
}

HttpListener::~HttpListener() {
    const char stop = 0;
    // Tried again when a signal interrupts it, since a lost byte would leave the join below
    // waiting for ever.
    while (::write(stopSignal[1], &stop, 1) < 0 && errno == EINTR) {
    }
    // The accept thread ends first, so that nothing is offered to the pool while it goes. The
    // descriptors are closed last: a closed number can be given out again while a thread still
    // polls it.
    thread.join();
    pool.reset();
    for (const int descriptor : {listening, stopSignal[0], stopSignal[1]}) close(descriptor);
}

std::string HttpListener::url() const {
    return platform::concat("http://", LOOPBACK, ':', port, '/');
}

void HttpListener::acceptConnections() {
    for (;;) {
        // Waits without a time limit. After an interrupted poll both revents are still 0, so the
        // loop just starts again.
        pollfd waits[] = {{listening, POLLIN, 0}, {stopSignal[0], POLLIN, 0}};
        if (poll(waits, 2, -1) < 0 && errno != EINTR) return;
        // Looked at before the listening socket, so that a queue of new clients cannot put off the
        // end. The byte is left unread, which keeps the pipe readable for the other waits.
        if (waits[1].revents != 0) return;
        if (waits[0].revents == 0) continue;
        const int socket = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            // The client may still be pending after a failure, so poll would return at once and
            // the loop would spin.
            std::this_thread::sleep_for(ACCEPT_PAUSE);
            continue;
        }
        const int on = 1;
        // Sends small writes at once instead of holding them back for an acknowledgement.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Refused here and now, without waiting for any of the client's bytes.
        if (!pool->offer(socket)) Connection(socket, stopSignal[0]).refuse(BUSY, {});
    }
}

// Runs on a pool worker, one call a connection. The library sees the connection only once its head
// is complete; a late or oversized head is refused before that, and a closed one gets no answer.
void HttpListener::serve(int socket) {
    Connection connection(socket, stopSignal[0]);
    switch (connection.readHead(limits)) {
        case Connection::Head::closed: return;
        case Connection::Head::tooSlow: return connection.refuse(TOO_SLOW, REFUSAL_LINGER);
        case Connection::Head::tooLarge: return connection.refuse(TOO_LARGE, REFUSAL_LINGER);
        case Connection::Head::complete: break;
    }
    ConnectionStream stream(connection);
    http->answer(stream);
    // Ends both directions of the connection but does not free the descriptor number.
    shutdown(socket, SHUT_RDWR);
}

}  // namespace server
