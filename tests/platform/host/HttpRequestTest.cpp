/*
 * Runs HttpRequest against loopback servers that the tests script beforehand and question
 * afterwards. A call to load only starts a transfer; the outcome reaches onComplete or onError
 * later, while settle or run.step runs, and the fixture gathers both kinds in bodies and errors.
 * Time normally comes from the run's virtual clock, so a timeout costs no real waiting; one
 * fixture takes the real clock to watch transfers go on between frames. Several tests also check
 * what the server was asked, since a refused hop must not reach its target.
 */
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/host/HttpRequest.h"
#include "platform/host/Settings.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedNetwork.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using namespace testing;

// The longest body, in bytes, that the fixture's request accepts: 16 are delivered and 17 fail.
constexpr size_t LIMIT = 16;
// How long a test waits for what the transfers do on their own, in steps of the test's own clock.
constexpr int MOST_WAITS = 1000;
// With MOST_WAITS this gives a loop at least ten seconds before it gives up.
constexpr auto WAIT = std::chrono::milliseconds(10);

// Takes connections, and never says a word on them: the system accepts them for it.
class SilentPeer {
public:
    SilentPeer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The address is left at port 0, so the system picks a free port and getsockname reads it
        // back. Once the socket listens, the kernel completes connections without a call to
        // accept, so a client gets as far as its TLS greeting and then waits.
        if (bind(socket, generic, size) || listen(socket, 8) ||
            getsockname(socket, generic, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
    }
    ~SilentPeer() { close(socket); }

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port) + "/"; }

private:
    // The member hides the system call of the same name, hence the leading colons.
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

struct HttpRequestTest : Test {
    explicit HttpRequestTest(test::TestRun::Time time = test::TestRun::Time::virtualClock)
        : run(time) {
        // The views are turned into strings of the test's own, which stay valid after the callback
        // returns.
        request->onComplete.add([this](std::string_view body) { bodies.emplace_back(body); });
        request->onError.add([this](std::string_view why) { errors.emplace_back(why); });
        server.reply("/ok", "fine");
    }

    void fetch(const std::string& url) {
        request->load(url);
        // A failed ASSERT leaves only this helper; the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(HttpRequest::settle(60));
    }

    // Built before the server and the request and destroyed after them, because members follow the
    // order of declaration.
    test::TestRun run;
    test::LoopbackServer server;
    std::unique_ptr<HttpRequest> request = std::make_unique<HttpRequest>(LIMIT);
    std::vector<std::string> bodies;
    std::vector<std::string> errors;
};

TEST_F(HttpRequestTest, SendsTheQueryAsItIsAndDeliversAnyBytesUpToTheLimit) {
    // The length is given because the text holds a zero byte, where a plain literal would end.
    const std::string binary("a\0\xFF", 3);
    server.reply("/bytes", binary);
    server.reply("/full", std::string(LIMIT, 'x'));
    server.redirect("/moved", "/ok");
    // %uAC00 is not a valid percent escape, yet the server has to see it, the + and the @
    // unchanged.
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
        // Nothing may be reported from inside load, even for an address that can be turned down at
        // once.
        EXPECT_THAT(errors, IsEmpty());
        ASSERT_TRUE(HttpRequest::settle(60));
        // Exactly one message, which names the address that the request began with, even if a
        // redirect was at fault as with /local.
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(url), Not(HasSubstr("secret")))));
    }
    EXPECT_THAT(bodies, IsEmpty());
}

// Each hop keeps to the rules of the address that the request began with. A refused one fails the
// request and reaches no one; so does a hop past the cap.
TEST_F(HttpRequestTest, ARedirectGoesOnlyWhereTheRequestItselfMayGo) {
    test::LoopbackServer secure(test::LoopbackServer::Scheme::https);
    test::LoopbackServer elsewhere;
    Settings::i().set("network.trust_file", secure.trustFile());
    secure.reply("/ok", "secret");
    elsewhere.reply("/x", "fine");
    const std::string port = elsewhere.url("").substr(elsewhere.url("").rfind(':'));
    const std::string securePort = secure.url("").substr(secure.url("").rfind(':'));
    struct Hop {
        test::LoopbackServer& from;
        std::string location;
        bool followed;
    };
    const Hop hops[] = {
        {server, "http://127.0.0.1" + port + "/x", true},
        {server, "//127.0.0.1" + port + "/x", true},
        {server, secure.url("/ok"), true},
        {secure, "/ok", true},
        {secure, "//127.0.0.1" + securePort + "/ok", true},
        {secure, "http://127.0.0.1" + port + "/x", false},
        {secure, "HTTP://127.0.0.1" + port + "/x", false},
        {server, "http://user:pw@127.0.0.1" + port + "/x", false},
        {server, "http://2130706433" + port + "/x", false},
        {server, "http://0x7f.1" + port + "/x", false},
        {server, "http://127.1" + port + "/x", false},
        {server, "/\\127.0.0.1" + port + "/x", false},
        {server, "ftp://127.0.0.1" + port + "/x", false},
    };
    for (const Hop& hop : hops) {
        hop.from.redirect("/moved", hop.location);
        bodies.clear();
        errors.clear();
        fetch(hop.from.url("/moved"));
        EXPECT_EQ(bodies.size(), hop.followed ? 1 : 0) << hop.location;
        EXPECT_EQ(errors.size(), hop.followed ? 0 : 1) << hop.location;
        // Taking the requests also removes them, so each hop is counted alone. The /ok filter
        // leaves out the secure server's own /moved, and the sum counts only arrivals at a target.
        EXPECT_EQ(elsewhere.takeRequests().size() + secure.takeRequests("/ok").size(),
                  hop.followed ? 1 : 0)
            << hop.location;
    }

    // Eight redirects are followed, and a ninth is not.
    for (int hop = 0; hop < 9; ++hop) {
        server.redirect("/hop" + std::to_string(hop), "/hop" + std::to_string(hop + 1));
    }
    server.reply("/hop9", "ninth");
    bodies.clear();
    errors.clear();
    // From /hop1 the redirects at 1 to 8 make eight and lead to /hop9. From /hop0 there are nine,
    // so that load fails under the address it began with.
    fetch(server.url("/hop1"));
    fetch(server.url("/hop0"));
    EXPECT_THAT(bodies, ElementsAre("ninth"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("/hop0")));
}

TEST_F(HttpRequestTest, TimesOutOnTheClock) {
    server.setSilent(true);
    request->load(server.url("/ok"));
    // Fourteen steps of 1 leave the load pending, which settle(0) confirms by returning false; the
    // fifteenth ends it.
    run.step(14, 1);
    EXPECT_FALSE(HttpRequest::settle(0));
    EXPECT_THAT(errors, IsEmpty());
    run.step(1, 1);
    EXPECT_THAT(errors, SizeIs(1));
    EXPECT_FALSE(request->loading());
}

TEST_F(HttpRequestTest, AReplacedOrClosedLoadIsNeverHeardOfAgain) {
    // Replaced before any frame has run, so its 404 must not turn up in errors.
    request->load(server.url("/missing"));
    fetch(server.url("/ok"));
    request->load(server.url("/ok"));
    request->close();
    EXPECT_TRUE(HttpRequest::settle(0));
    // Twenty steps go past the fifteen after which a load times out, so a closed load that was
    // still tracked would have failed by now.
    run.step(20, 1);
    EXPECT_THAT(bodies, ElementsAre("fine"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(HttpRequestTest, AListenerMayLoadAgainOrDestroyTheRequest) {
    // Both listeners act on the request from inside its own callback. The fixture's listeners were
    // added first, so the body is stored before reset destroys the request; settle is static and
    // needs no object.
    request->onError.add([this] { request->load(server.url("/ok")); });
    request->onComplete.add([this] { request.reset(); });
    fetch(server.url("/missing"));
    EXPECT_THAT(bodies, ElementsAre("fine"));
    EXPECT_FALSE(request);
}

TEST_F(HttpRequestTest, LoopbackBypassesTheProxyOfTheEnvironment) {
    // Nothing is expected to answer on port 1, so a request sent through this proxy would fail.
    // The two exception variables are cleared so that loopback cannot owe its bypass to them.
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
    // A status can arrive only after the handshake, so this error is about the page and not about
    // the certificate.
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
    // The handshake fails before the request is written, so the server never learns the path.
    EXPECT_THAT(secure.takeRequests(), IsEmpty());
}

// As in the game, whose clock is real.
struct RealClockHttpRequestTest : HttpRequestTest {
    RealClockHttpRequestTest() : HttpRequestTest(test::TestRun::Time::realClock) {}
};

// The frame thread only hands requests over and takes the replies: connections, handshakes and
// requests go on while it runs no frame, and a peer that never answers holds up nothing.
TEST_F(RealClockHttpRequestTest, HttpsSetUpGoesOnWhileNoFrameRuns) {
    test::LoopbackServer secure(test::LoopbackServer::Scheme::https);
    secure.reply("/ok", "secret");
    Settings::i().set("network.trust_file", secure.trustFile());
    const SilentPeer silent;
    HttpRequest stuck(LIMIT);
    // Started first, so it would hold back the second request if transfers took turns.
    stuck.load(silent.url());
    std::thread::id deliveredOn;
    request->onComplete.add([&deliveredOn] { deliveredOn = std::this_thread::get_id(); });
    request->load(secure.url("/ok"));

    std::vector<std::string> asked;
    // There is no run.step in this loop: the request has to reach the server while the frame
    // thread only sleeps.
    for (int wait = 0; wait < MOST_WAITS && asked.empty(); ++wait) {
        std::this_thread::sleep_for(WAIT);
        asked = secure.takeRequests();
    }
    EXPECT_THAT(asked, ElementsAre("/ok")) << "no request went out while no frame ran";
    // The reply may be in already, but a body is handed over only in a frame.
    EXPECT_THAT(bodies, IsEmpty());

    for (int frame = 0; frame < MOST_WAITS && bodies.empty(); ++frame) {
        std::this_thread::sleep_for(WAIT);
        run.step(1, 0);
    }
    EXPECT_THAT(bodies, ElementsAre("secret"));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(stuck.loading());
    stuck.close();
    EXPECT_TRUE(HttpRequest::settle(0));
    EXPECT_THAT(errors, IsEmpty());
}

// A run on the virtual clock is replayed frame for frame, and so is what needs no peer.
TEST_F(HttpRequestTest, OnTheVirtualClockARefusedConnectionFailsAtTheSameFrameEachTime) {
    std::set<int> frames;
    for (int attempt = 0; attempt < 20; ++attempt) {
        errors.clear();
        request->load("http://127.0.0.1:1/");
        int frame = 0;
        for (; errors.empty() && frame < MOST_WAITS; ++frame) run.step();
        frames.insert(frame);
    }
    // The set drops duplicates, so twenty equal counts leave one element. Being below MOST_WAITS,
    // it stands for an error that arrived and not for a loop that ran out.
    EXPECT_THAT(frames, ElementsAre(Lt(MOST_WAITS)));
}

TEST_F(HttpRequestTest, GoesOverTheNetworkThatTheRunWasHanded) {
    test::ScriptedNetwork network;
    // The address still names the loopback server, which has an /ok of its own, so the body and
    // the two request lists tell which network was used.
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
