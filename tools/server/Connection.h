#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include <sys/types.h>

namespace server {

// How much of the server one client may hold.
struct HttpLimits {
    // Each connection holds a worker from its head to the end of its reply; one that finds every
    // worker busy is answered 503 at once. The work is waiting on sockets, not on a core.
    int workers = 64;
    // For the request line and every header together, from when a worker takes the connection.
    std::chrono::milliseconds headTime{2000};
    // Room for the longest request line that the listener takes, and as much again of headers.
    size_t headBytes = 16 * 1024;
    int headerFields = 100;
};

// One accepted socket, read and written against deadlines, so that however slowly a client sends
// or takes its bytes, it holds its worker only for a bounded time. Closes the socket when it ends.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    enum class Head { complete, closed, tooSlow, tooLarge };

    // Every wait ends as soon as `stopSignal` becomes readable.
    Connection(int socket, int stopSignal);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Reads up to the blank line that ends the head, within the limits. What was read stays to be
    // taken by `read`, the head first.
    Head readHead(const HttpLimits& limits);

    // Like recv and send: the bytes moved, 0 at the end of the stream, -1 on an error or when
    // the deadline has passed.
    ssize_t read(char* into, size_t size);
    ssize_t write(const char* from, size_t size);
    bool readable() const;
    bool writable() const;

    // Answers with that status and no body, then takes what the client still sends for up to
    // `linger` before closing, since closing on unread bytes resets the connection, which can lose
    // the answer.
    void refuse(int status, Clock::duration linger);

    int socket() const { return fd; }

private:
    bool waitFor(short events, Clock::time_point deadline) const;

    int fd;
    int stop;
    std::string received;
    size_t taken = 0;
    Clock::time_point readDeadline;
    Clock::time_point writeDeadline;
};

}  // namespace server
