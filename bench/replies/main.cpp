// The longest wait between two frames that one reply causes: each endpoint is given a valid reply
// of about the given size, and its real client reads it. Prints a line for each endpoint.
//     bench-replies            just under each endpoint's own limit
//     bench-replies --bytes N  about N bytes for every endpoint
//     bench-replies --https    every endpoint over https, each round on new connections

#include <chrono>
#include <functional>
#include <thread>

#include <CLI/CLI.hpp>

#include "Median.h"
#include "Usage.h"
#include "app/G.h"
#include "app/Leaderboard.h"
#include "app/VersionChecker.h"
#include "platform/base/Random.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/host/Application.h"
#include "servers/ScriptedServer.h"
#include "support/StandIns.h"
#include "zel/mediation/CountryLocator.h"
#include "zel/mediation/MediationMaster.h"
#include "zel/vantrel/Vantrel.h"

namespace bench {
namespace {

using platform::concat;
using platform::Value;

constexpr int ROUNDS = 5;
// Below each client's limit by more than a reply's own framing.
constexpr size_t HEADROOM = 256;
constexpr double GIVE_UP_SECONDS = 60;
constexpr auto BETWEEN_POLLS = std::chrono::milliseconds(1);

bool nothingInstalled(std::string_view) {
    return false;
}

// Appends `piece` to `text` until it has about `bytes`, and then `end`.
std::string fill(std::string text, std::string_view piece, size_t bytes, std::string_view end) {
    while (text.size() + piece.size() + end.size() <= bytes) text += piece;
    return text + std::string(end);
}

// As the frame loop polls between frames, until `done`. In milliseconds.
double longestPoll(const std::function<bool()>& done) {
    double longest = 0;
    const double giveUp = wallSeconds() + GIVE_UP_SECONDS;
    while (!done() && wallSeconds() < giveUp) {
        const double start = wallSeconds();
        platform::Application::i().onPoll.dispatch();
        longest = std::max(longest, wallSeconds() - start);
        std::this_thread::sleep_for(BETWEEN_POLLS);
    }
    if (!done()) throw std::runtime_error("no outcome in time");
    return longest * 1000;
}

// Keeps what it is given to save, as the save data would.
struct Master : zel::MediationMaster {
    std::optional<std::string> savedCountry() const override { return "us"; }
    void setSavedText(const std::string& value) override { saved = value; }
    void setSavedVideo(const Value& value) override { saved = value; }
    void doExtraWorkTextMediation(const std::string&) override { done = true; }
    void setupVideoMediation(zel::FullScreenMediation&, const Value&) override { done = true; }

    Value saved;
    bool done = false;
};

double configuration(test::ScriptedServer& server, size_t bytes, bool text) {
    if (text) {
        server.reply("/config/text.txt", fill("https://example.com/", "a", bytes, ""));
    } else {
        server.reply("/config/video_us.txt",
                     fill(R"({"AdMob": {"p": 1, "w": 1}, "pad": [0)", ",0", bytes, "]}"));
    }
    Master master;
    master.URL = server.url() + "config/";
    master.FILE_VIDEO = "video";
    master.FILE_TEXT = "text";
    master.enableVideo = !text;
    master.enableText = text;
    master.useSavedCountry = true;
    master.start();
    return longestPoll([&master] { return master.done; });
}

double geolocation(test::ScriptedServer& server, size_t bytes) {
    const std::string reply = fill(R"({"country_code": "DE", "pad": [0)", ",0", bytes, "]}");
    for (int service = 1; service <= zel::CountryLocator::N; ++service) {
        for (const char* path :
             {"/json", "/iplocation/v1.7/locateip", "/geoip", "/IpLocator.htm", "/", "/country.php",
              "/self", "/ip/me.json", "/api/locate", "/json.gp", "/host.json"}) {
            server.reply(concat("/geo", service, path), reply);
        }
    }
    zel::CountryLocator locator;
    bool located = false;
    locator.startLocating();
    locator.onLocate.add([&located] { located = true; });
    return longestPoll([&located] { return located; });
}

double versionFile(test::ScriptedServer& server, size_t bytes) {
    server.reply("/config/flitwen_version_android.txt", fill("107", " ", bytes, "\n"));
    flitwen::G::i().needToUpdate = false;
    bool failed = false;
    const test::LogCapture log;
    flitwen::VersionChecker checker;
    checker.startCheck();
    return longestPoll([&] {
        failed = failed || log.contains("[VersionChecker::loaderOnError]");
        return flitwen::G::i().needToUpdate || failed;
    });
}

double scores(test::ScriptedServer& server, size_t bytes, bool rows) {
    flitwen::Leaderboard client("G-1", server.url(), "key");
    bool answered = false;
    client.onGetScoresComplete.add([&answered] { answered = true; });
    client.onGetPlayerScoreComplete.add([&answered] { answered = true; });
    client.onError.add([&answered] { answered = true; });
    if (rows) {
        const std::string row =
            R"(<Score rank="-2147483648" nickname="&quot;&quot;&quot;&quot;)"
            R"(&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;" )"
            R"(points="-2147483648" guid="00000000-0000-0000-0000-000000000000"/>)";
        server.reply("/getScores", fill(R"(<r error="0"><Scores>)", row, bytes, "</Scores></r>"));
        client.getScores("L", 1, 21);
    } else {
        server.reply("/getPlayerScore",
                     fill(R"(<r error="0" rank="1" score="2")", R"( a="0")", bytes, "/>"));
        client.getPlayerScore("L");
    }
    return longestPoll([&answered] { return answered; });
}

// Until a picture is ready, or none can be.
double showHouseAd(const test::ScriptedServer& server) {
    const test::StandIns standIns;
    zel::Vantrel ad({"flitwen.sav"});
    ad.init(server.url() + "config/ads", nothingInstalled, classic::Stage::i(), 400, 800, 500,
            1000);
    bool over = false;
    ad.onCacheFailed.add([&over] { over = true; });
    ad.onCached.add([&over] { over = true; });
    ad.start("US");
    return longestPoll([&over] { return over; });
}

double houseAdDocument(test::ScriptedServer& server, size_t bytes) {
    const std::string app =
        R"(<App id="a" scheme="s" weight="1" url="https://example.com/a"><Limit day="9" week="9"/>)"
        R"(<Images><Image w="1" h="1" url="http://127.0.0.1:1/a.png"/></Images></App>)";
    server.reply("/config/ads_us.txt",
                 fill(R"(<Ads><Limit day="9" week="9"/><Apps>)", app, bytes, "</Apps></Ads>"));
    return showHouseAd(server);
}

double houseAdPicture(test::ScriptedServer& server, size_t bytes) {
    const platform::Bytes png = platform::Picture::encodePng({20, 10});
    server.reply("/a.png", fill(std::string(platform::asText(png)), " ", bytes, ""));
    server.reply("/config/ads_us.txt",
                 concat(R"(<Ads><Limit day="9" week="9"/><Apps><App id="a" weight="1">)",
                        R"(<Limit day="9" week="9"/><Images><Image w="20" h="10" url=")",
                        server.url("/a.png"), R"("/></Images></App></Apps></Ads>)"));
    return showHouseAd(server);
}

struct Endpoint {
    const char* name;
    // The client's own limit.
    size_t limit;
    std::function<double(test::ScriptedServer&, size_t)> measure;
    bool https = false;
};

const Endpoint ENDPOINTS[] = {
    {"ad configuration", 8 << 10,
     [](test::ScriptedServer& s, size_t n) { return configuration(s, n, false); }},
    {"share link", 1 << 10,
     [](test::ScriptedServer& s, size_t n) { return configuration(s, n, true); }},
    {"geolocation", 8 << 10, geolocation},
    {"version file", 1 << 10, versionFile},
    {"getScores", 64 << 10, [](test::ScriptedServer& s, size_t n) { return scores(s, n, true); }},
    {"getPlayerScore", 4 << 10,
     [](test::ScriptedServer& s, size_t n) { return scores(s, n, false); }},
    {"house-ad document", 32 << 10, houseAdDocument},
    {"house-ad picture", 2 << 20, houseAdPicture},
    // A new https connection for each round, as each visit of the scores screen may need.
    {"getScores, https", 64 << 10,
     [](test::ScriptedServer& s, size_t n) { return scores(s, n, true); }, true},
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    CLI::App app("The longest wait between frames that one reply causes");
    size_t bytes = 0;
    bool https = false;
    app.add_option("--bytes", bytes, "every reply about this long, instead of under each limit");
    app.add_flag("--https", https, "every endpoint over https");
    CLI11_PARSE(app, argc, argv);

    using Scheme = test::ScriptedServer::Scheme;
    using Time = test::TestRun::Time;
    for (const bench::Endpoint& endpoint : bench::ENDPOINTS) {
        if (https && endpoint.https) continue;
        const size_t size = bytes ? bytes : endpoint.limit - bench::HEADROOM;
        std::vector<double> samples;
        for (int round = 0; round < bench::ROUNDS; ++round) {
            // Over https the clock is real, as in the game, so that the transfers go at their own
            // pace: on a virtual one, each poll waits for a pass of the library.
            const bool secure = https || endpoint.https;
            const test::TestRun run(secure ? Time::realClock : Time::virtualClock);
            test::ScriptedServer server(secure ? Scheme::https : Scheme::http);
            server.settings.apply();
            samples.push_back(endpoint.measure(server, size));
        }
        std::printf("%-18s %9zu bytes  %8.2f ms\n", endpoint.name, size, bench::median(samples));
    }
}
