#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/host/HttpRequest.h"
#include "platform/host/Settings.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedNetwork.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using namespace testing;

constexpr size_t LIMIT = 16;

struct HttpRequestTest : Test {
    HttpRequestTest() {
        request->onComplete.add([this](std::string_view body) { bodies.emplace_back(body); });
        request->onError.add([this](std::string_view why) { errors.emplace_back(why); });
        server.reply("/ok", "fine");
    }

    void fetch(const std::string& url) {
        request->load(url);
        ASSERT_TRUE(HttpRequest::settle(60));
    }

    test::TestRun run;
    test::LoopbackServer server;
    std::unique_ptr<HttpRequest> request = std::make_unique<HttpRequest>(LIMIT);
    std::vector<std::string> bodies;
    std::vector<std::string> errors;
};

TEST_F(HttpRequestTest, SendsTheQueryAsItIsAndDeliversAnyBytesUpToTheLimit) {
    const std::string binary("a\0\xFF", 3);
    server.reply("/bytes", binary);
    server.reply("/full", std::string(LIMIT, 'x'));
    server.redirect("/moved", "/ok");
    fetch(server.url("/bytes?name=%uAC00+@&sig=1"));
    fetch(server.url("/moved"));
    fetch(server.url("/full"));
    EXPECT_THAT(bodies, ElementsAre(binary, "fine", std::string(LIMIT, 'x')));
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("/bytes?name=%uAC00+@&sig=1", "/moved", "/ok", "/full"));
}

TEST_F(HttpRequestTest, FailsOnceAndWithoutShowingTheQuery) {
    server.reply("/broken", "text", 500);
    server.reply("/nowhere", "", 302);
    server.reply("/huge", std::string(LIMIT + 1, 'x'));
    server.redirect("/local", "file:///etc/passwd");
    server.redirect("/loop", "/loop");
    for (const std::string& url :
         {server.url("/missing"), server.url("/broken"), server.url("/nowhere"),
          server.url("/huge"), server.url("/local"), server.url("/loop"),
          std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/"), std::string()}) {
        errors.clear();
        request->load(url + "?sig=secret");
        EXPECT_THAT(errors, IsEmpty());
        ASSERT_TRUE(HttpRequest::settle(60));
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(url), Not(HasSubstr("secret")))));
    }
    EXPECT_THAT(bodies, IsEmpty());
}

TEST_F(HttpRequestTest, TimesOutOnTheClock) {
    server.setSilent(true);
    request->load(server.url("/ok"));
    run.step(14, 1);
    EXPECT_FALSE(HttpRequest::settle(0));
    EXPECT_THAT(errors, IsEmpty());
    run.step(1, 1);
    EXPECT_THAT(errors, SizeIs(1));
    EXPECT_FALSE(request->loading());
}

TEST_F(HttpRequestTest, AReplacedOrClosedLoadIsNeverHeardOfAgain) {
    request->load(server.url("/missing"));
    fetch(server.url("/ok"));
    request->load(server.url("/ok"));
    request->close();
    EXPECT_TRUE(HttpRequest::settle(0));
    run.step(20, 1);
    EXPECT_THAT(bodies, ElementsAre("fine"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(HttpRequestTest, AListenerMayLoadAgainOrDestroyTheRequest) {
    request->onError.add([this] { request->load(server.url("/ok")); });
    request->onComplete.add([this] { request.reset(); });
    fetch(server.url("/missing"));
    EXPECT_THAT(bodies, ElementsAre("fine"));
    EXPECT_FALSE(request);
}

TEST_F(HttpRequestTest, LoopbackBypassesTheProxyOfTheEnvironment) {
    setenv("http_proxy", "http://127.0.0.1:1", true);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    fetch(server.url("/ok"));
    EXPECT_THAT(bodies, ElementsAre("fine"));
}

TEST_F(HttpRequestTest, AnHttpsPeerIsTrustedThroughTheTrustFile) {
    test::LoopbackServer secure(test::LoopbackServer::Scheme::https);
    secure.reply("/ok", "secret");
    Settings::i().set("network.trust_file", secure.trustFile());
    fetch(secure.url("/ok"));
    fetch(secure.url("/missing"));
    EXPECT_THAT(bodies, ElementsAre("secret"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("status 404")));
}

TEST_F(HttpRequestTest, AnHttpsPeerThatNothingTrustsFails) {
    test::LoopbackServer secure(test::LoopbackServer::Scheme::https);
    secure.reply("/ok", "secret");
    fetch(secure.url("/ok"));
    EXPECT_THAT(bodies, IsEmpty());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("certificate")));
    EXPECT_THAT(secure.takeRequests(), IsEmpty());
}

TEST_F(HttpRequestTest, GoesOverTheNetworkThatTheRunWasHanded) {
    test::ScriptedNetwork network;
    network.reply("/ok", "scripted");
    request->load(server.url("/ok?sig=1"));
    EXPECT_THAT(bodies, IsEmpty());
    ASSERT_TRUE(HttpRequest::settle(60));
    EXPECT_THAT(bodies, ElementsAre("scripted"));
    EXPECT_THAT(network.takeRequests(), ElementsAre("/ok?sig=1"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

}  // namespace
}  // namespace platform
