#include <chrono>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "server/HttpListener.h"
#include "servers/RawClient.h"

namespace {

using server::HttpLimits;
using server::HttpListener;
using test::RawClient;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;

constexpr std::string_view REQUEST = "GET /page HTTP/1.1\r\nHost: here\r\n\r\n";
constexpr std::string_view OPEN_HEAD = "GET /page HTTP/1.1\r\nX-Slow: ";
constexpr int DRIP_MILLISECONDS = 100;
constexpr int MAX_DRIPS = 100;
// Room for a loaded machine between when the server should answer and when the test sees it.
constexpr auto MARGIN = std::chrono::milliseconds(1500);

std::optional<server::Document> page(const std::string& /*target*/) {
    return server::Document{"hello", "text/plain"};
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A byte at a time until the server answers, or for as long as the test is patient.
void drip(RawClient& client) {
    for (int i = 0; i < MAX_DRIPS && !client.answered(DRIP_MILLISECONDS); ++i) client.send("x");
}

TEST(HttpListener, AnswersAConnectionThatFindsEveryWorkerBusyAtOnceAndCutsOffASlowHead) {
    HttpLimits limits;
    limits.workers = 2;
    const HttpListener listener(HttpListener::ANY_FREE_PORT, page, limits);

    std::vector<std::unique_ptr<RawClient>> drippers;
    for (int i = 0; i < limits.workers; ++i) {
        drippers.push_back(std::make_unique<RawClient>(listener.url()));
        drippers.back()->send(OPEN_HEAD);
    }
    // Connections are taken in the order in which they came, so the drippers hold every worker.
    RawClient turnedAway(listener.url());
    turnedAway.send(REQUEST);
    EXPECT_THAT(turnedAway.reply(), StartsWith("HTTP/1.1 503 "));

    // Each byte comes well within the time that a read may take, but the head as a whole is late.
    std::vector<std::future<std::string>> answers;
    for (auto& dripper : drippers) {
        answers.push_back(std::async(std::launch::async, [client = std::move(dripper)] {
            drip(*client);
            return client->reply();
        }));
    }
    for (auto& answer : answers) EXPECT_THAT(answer.get(), StartsWith("HTTP/1.1 408 "));

    // A worker is free again once its dripper is gone, which comes a moment after the answer.
    std::string served;
    for (int attempt = 0; attempt < MAX_DRIPS && !served.starts_with("HTTP/1.1 200 "); ++attempt) {
        RawClient client(listener.url());
        client.send(REQUEST);
        served = client.reply();
        if (!served.starts_with("HTTP/1.1 200 ")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(DRIP_MILLISECONDS));
        }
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
        RawClient client(listener.url());
        client.send(head);
        EXPECT_THAT(client.reply(), StartsWith(platform::concat("HTTP/1.1 ", status, ' '))) << what;
    }
}

TEST(HttpListener, RefusesAHeadThatNeverEndsOnceItHoldsTheCap) {
    const HttpListener listener(HttpListener::ANY_FREE_PORT, page);
    const HttpLimits limits;
    RawClient client(listener.url());
    // Short of twice the cap, so that a server that waits for the end of the head, or that
    // measures the head only once it has more, answers 408 when its deadline passes.
    client.send(OPEN_HEAD);
    client.send(std::string(2 * limits.headBytes - 1 - OPEN_HEAD.size(), 'x'));
    EXPECT_THAT(client.reply(), StartsWith("HTTP/1.1 431 "));
}

TEST(HttpListener, CutsOffADrippingHeadAtItsDeadlineHoweverOftenBytesCome) {
    HttpLimits limits;
    limits.headTime = std::chrono::milliseconds(1000);
    const HttpListener listener(HttpListener::ANY_FREE_PORT, page, limits);
    // Before the connection, which starts the server's count.
    const Clock::time_point start = Clock::now();
    RawClient client(listener.url());
    client.send(OPEN_HEAD);
    while (Clock::now() - start < limits.headTime + MARGIN && !client.answered(DRIP_MILLISECONDS)) {
        client.send("x");
    }
    const Clock::duration took = Clock::now() - start;
    EXPECT_THAT(client.reply(), StartsWith("HTTP/1.1 408 "));
    EXPECT_GE(took, limits.headTime);
    EXPECT_LT(took, limits.headTime + MARGIN);
}

}  // namespace
