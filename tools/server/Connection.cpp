/*
 * Reads a request head into a buffer under size and time limits, then lets the caller read and
 * write the rest of the exchange under one later deadline. `readHead` must complete first, since
 * it sets that deadline. `read` replays the buffer before it turns to the socket, so the caller
 * sees the stream from its first byte. Waiting goes through `waitFor`, which watches the stop
 * signal beside the socket. `refuse` is the other way to end, with a bare status.
 */
#include "server/Connection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Text.h"

namespace server {

namespace {

constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr std::string_view LINE_END = "\r\n";
// For whatever follows the head, and the whole reply.
constexpr auto REPLY_TIME = std::chrono::seconds(5);
// A client still sending more than this after a refusal is cut off, reset or not.
constexpr size_t MAX_DRAINED_BYTES = 1 << 20;
constexpr size_t CHUNK_BYTES = 4096;

std::string_view reasonOf(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 431: return "Request Header Fields Too Large";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

size_t countOf(std::string_view text, std::string_view piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string_view::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

}  // namespace

// Both deadlines have passed from the start, so until `readHead` sets them, `write` gives -1, and
// so does `read` when nothing is buffered.
Connection::Connection(int socket, int stopSignal)
    : fd(socket), stop(stopSignal), readDeadline(Clock::now()), writeDeadline(Clock::now()) {}

Connection::~Connection() {
    close(fd);
}

Connection::Head Connection::readHead(const HttpLimits& limits) {
    readDeadline = Clock::now() + limits.headTime;
    size_t end = std::string::npos;
    // Searches the whole buffer, so an end split between two chunks is still found.
    while ((end = received.find(HEAD_END)) == std::string::npos) {
        // Tested before each chunk is read, so the buffer can outgrow the limit by almost a chunk:
        // with 16384 allowed, 16383 bytes plus 4096 make 20479.
        if (received.size() >= limits.headBytes) return Head::tooLarge;
        if (!waitFor(POLLIN, readDeadline)) {
            // A client that sent nothing, or a wait ended by the stop signal before the deadline,
            // counts as closed, not as slow.
            const bool late = Clock::now() >= readDeadline && !received.empty();
            return late ? Head::tooSlow : Head::closed;
        }
        char chunk[CHUNK_BYTES];
        const ssize_t count = recv(fd, chunk, sizeof chunk, 0);
        if (count <= 0) return Head::closed;
        received.append(chunk, static_cast<size_t>(count));
    }
    // The line ends inside the head, each after the request line or a header field.
    const auto fields = countOf(std::string_view(received).substr(0, end), LINE_END);
    // The last chunk can bring the end of the head and pass the limit at once, hence the second
    // size test; bytes after the head do not count. A request line with two headers has two line
    // ends before the blank line, so two fields.
    if (end + HEAD_END.size() > limits.headBytes ||
        fields > static_cast<size_t>(limits.headerFields)) {
        return Head::tooLarge;
    }
    // Fixed once: reading and writing share this moment, and no later transfer extends it.
    readDeadline = writeDeadline = Clock::now() + REPLY_TIME;
    return Head::complete;
}

// May give fewer bytes than asked for, as it does not join the buffer's tail with fresh data from
// the socket. Bytes that arrived behind the head come out in their place.
ssize_t Connection::read(char* into, size_t size) {
    if (taken < received.size()) {
        const size_t count = std::min(size, received.size() - taken);
        std::memcpy(into, received.data() + taken, count);
        taken += count;
        return static_cast<ssize_t>(count);
    }
    if (!waitFor(POLLIN, readDeadline)) return -1;
    return recv(fd, into, size, 0);
}

ssize_t Connection::write(const char* from, size_t size) {
    if (!waitFor(POLLOUT, writeDeadline)) return -1;
    // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
    // SIGPIPE, which by default ends the process.
    return send(fd, from, size, MSG_NOSIGNAL);
}

// Buffered bytes count, since a poll of the socket knows nothing of them.
bool Connection::readable() const {
    return taken < received.size() || waitFor(POLLIN, readDeadline);
}

bool Connection::writable() const {
    return waitFor(POLLOUT, writeDeadline);
}

void Connection::refuse(int status, Clock::duration linger) {
    const std::string reply =
        platform::concat("HTTP/1.1 ", status, ' ', reasonOf(status),
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // A socket's send buffer holds far more than this, so the answer never waits.
    if (send(fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) return;
    // Closes only the sending side: the client sees the end of the reply while its own bytes can
    // still be taken.
    shutdown(fd, SHUT_WR);
    const Clock::time_point until = Clock::now() + linger;
    size_t drained = 0;
    while (drained < MAX_DRAINED_BYTES) {
        char chunk[CHUNK_BYTES];
        // Tries without blocking and waits only when nothing is there yet. The client's own close,
        // another error, the end of `linger` or the stop signal finishes the draining.
        const ssize_t count = recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (count == 0) return;
        if (count > 0) {
            drained += static_cast<size_t>(count);
        } else if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ||
                   !waitFor(POLLIN, until)) {
            return;
        }
    }
}

bool Connection::waitFor(short events, Clock::time_point deadline) const {
    for (;;) {
        // Rounded up, so that 0.4 ms left polls for 1 ms instead of counting as expired. Computed
        // anew after an interrupted poll, so signals do not lengthen the wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        // The stop descriptor is only polled, not read, so it stays readable for later waits. It
        // wins even when the socket is ready too.
        pollfd waits[] = {{fd, events, 0}, {stop, POLLIN, 0}};
        const int ready = poll(waits, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        // A hang-up or an error is for the next recv or send to report.
        return ready > 0 && waits[1].revents == 0;
    }
}

}  // namespace server
