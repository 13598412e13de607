#include <charconv>
#include <future>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "server/HttpListener.h"

namespace {

using server::HttpLimits;
using server::HttpListener;
using testing::StartsWith;

constexpr std::string_view REQUEST = "GET /page HTTP/1.1\r\nHost: here\r\n\r\n";
// Far longer than any answer of these tests takes, so that a server that never answers fails the
// test rather than holding it.
constexpr timeval PATIENCE = {10, 0};
constexpr int DRIP_MILLISECONDS = 100;
constexpr int MAX_DRIPS = 100;

std::optional<server::Document> page(const std::string& /*target*/) {
    return server::Document{"hello", "text/plain"};
}

int portOf(const HttpListener& listener) {
    const std::string url = listener.url();
    const std::string_view digits = std::string_view(url).substr(url.rfind(':') + 1);
    int port = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return port;
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A client that sends exactly the bytes that it is given, as slowly as it likes.
class RawClient {
public:
    explicit RawClient(int port) : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &PATIENCE, sizeof PATIENCE);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~RawClient() { close(fd); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // Stops at the first failure, as when the server has closed the connection.
    void send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
    }

    // A byte at a time until the server answers, or for as long as the test is patient.
    void drip() {
        for (int i = 0; i < MAX_DRIPS; ++i) {
            send("x");
            pollfd wait = {fd, POLLIN, 0};
            if (poll(&wait, 1, DRIP_MILLISECONDS) != 0) return;
        }
    }

    // Until the server closes the connection or is silent too long.
    std::string reply() {
        std::string received;
        char chunk[4096];
        for (ssize_t count; (count = recv(fd, chunk, sizeof chunk, 0)) > 0;) {
            received.append(chunk, static_cast<size_t>(count));
        }
        return received;
    }

private:
    int fd;
};

TEST(HttpListener, AnswersAConnectionThatFindsEveryWorkerBusyAtOnceAndCutsOffASlowHead) {
    HttpLimits limits;
    limits.workers = 2;
    const HttpListener listener(HttpListener::ANY_FREE_PORT, page, limits);
    const int port = portOf(listener);

    std::vector<std::unique_ptr<RawClient>> drippers;
    for (int i = 0; i < limits.workers; ++i) {
        drippers.push_back(std::make_unique<RawClient>(port));
        drippers.back()->send("GET /page HTTP/1.1\r\nX-Slow: ");
    }
    // Connections are taken in the order in which they came, so the drippers hold every worker.
    RawClient turnedAway(port);
    turnedAway.send(REQUEST);
    EXPECT_THAT(turnedAway.reply(), StartsWith("HTTP/1.1 503 "));

    // Each byte comes well within the time that a read may take, but the head as a whole is late.
    std::vector<std::future<std::string>> answers;
    for (auto& dripper : drippers) {
        answers.push_back(std::async(std::launch::async, [client = std::move(dripper)] {
            client->drip();
            return client->reply();
        }));
    }
    for (auto& answer : answers) EXPECT_THAT(answer.get(), StartsWith("HTTP/1.1 408 "));

    // A worker is free again once its dripper is gone, which comes a moment after the answer.
    std::string served;
    for (int attempt = 0; attempt < MAX_DRIPS && !served.starts_with("HTTP/1.1 200 "); ++attempt) {
        RawClient client(port);
        client.send(REQUEST);
        served = client.reply();
        if (!served.starts_with("HTTP/1.1 200 ")) poll(nullptr, 0, DRIP_MILLISECONDS);
    }
    EXPECT_THAT(served, testing::EndsWith("hello"));
}

TEST(HttpListener, RefusesAHeadTooLargeOrWithTooManyFields) {
    const HttpListener listener(HttpListener::ANY_FREE_PORT, page);
    const HttpLimits limits;
    const std::string requestLine = "GET /page HTTP/1.1\r\n";
    const std::string longField = "X-Long: " + std::string(8000, 'x') + "\r\n";
    const struct {
        const char* what;
        std::string head;
        const char* status;
    } cases[] = {
        {"a megabyte of fields", requestLine + repeated(longField, 125) + "\r\n", "431"},
        {"a field too many", requestLine + repeated("A: b\r\n", limits.headerFields + 1) + "\r\n",
         "431"},
        {"a request line longer than a head",
         "GET /" + std::string(limits.headBytes, 'a') + " HTTP/1.1\r\n\r\n", "431"},
        {"as many fields as may be",
         requestLine + repeated("A: b\r\n", limits.headerFields) + "\r\n", "200"},
    };
    for (const auto& [what, head, status] : cases) {
        RawClient client(portOf(listener));
        client.send(head);
        EXPECT_THAT(client.reply(), StartsWith(platform::concat("HTTP/1.1 ", status, ' '))) << what;
    }
}

}  // namespace
