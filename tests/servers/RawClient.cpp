/*
 * Opens a plain TCP connection to a loopback port and passes bytes through it as they are, with a
 * time limit on sending and receiving. The constructor connects, send() can be called repeatedly
 * to deliver a request in pieces, and reply() gathers what comes back.
 */
#include "servers/RawClient.h"

#include <charconv>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

namespace {

uint16_t portOf(std::string_view url) {
    // A url that ends in ":8080/" loses the slash, and what follows the last colon is the port.
    // Text that is no number leaves it 0.
    url.remove_suffix(url.ends_with('/') ? 1 : 0);
    const std::string_view digits = url.substr(url.rfind(':') + 1);
    uint16_t port = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return port;
}

}  // namespace

RawClient::RawClient(std::string_view url) : fd(socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval patience = {PATIENCE_SECONDS, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(portOf(url));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

RawClient::~RawClient() {
    close(fd);
}

void RawClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed connection into an error; without it SIGPIPE could end the
        // whole test run. One call may take only part of the bytes, hence the loop.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

bool RawClient::answered(int milliseconds) const {
    pollfd wait = {fd, POLLIN, 0};
    return poll(&wait, 1, milliseconds) != 0;
}

std::string RawClient::reply() {
    std::string received;
    char chunk[4096];
    for (ssize_t count; (count = recv(fd, chunk, sizeof chunk, 0)) > 0;) {
        received.append(chunk, static_cast<size_t>(count));
    }
    return received;
}

}  // namespace test
