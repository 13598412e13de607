#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <malloc.h>

#include "ScoresJourney.h"
#include "app/G.h"
#include "platform/extensions/SocialSharingStandIn.h"
#include "platform/host/HttpRequest.h"
#include "servers/HostileServer.h"

namespace test {
namespace {

using Kind = HostileServer::Kind;
using Scheme = HostileServer::Scheme;

// The frame thread's own work, in CPU time: waiting, the machine's other work and the threads
// that decode and serve do not count, so the bound holds however loaded the machine is. The
// sanitizers make the same work a few times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double SLOWDOWN = 4;
#else
constexpr double SLOWDOWN = 1;
#endif
constexpr double MOST_FRAME_SECONDS = 0.050 * SLOWDOWN;
constexpr uintmax_t MOST_SAVE_BYTES = 64 << 10;
constexpr int SECOND = 60;
constexpr int MMAP_THRESHOLD_BYTES = 256 << 10;
// While replies come in, frames run with this much real time between them, until every reply
// is in; the cap only ends a run whose replies never come, so it is far above what a loaded
// machine under the sanitizers needs.
constexpr int MAX_WAITING_FRAMES = 30000;
constexpr auto BETWEEN_WAITING_FRAMES = std::chrono::milliseconds(1);

// Which endpoints are reached over https, from a server that the game trusts.
enum class Secure { none, scores, all };

struct Scenario {
    const char* name;
    Kind kind;
    size_t bytes;
    // Where the house ad that the server describes would send the player.
    const char* link;
    Secure secure = Secure::none;
};

const Scenario SCENARIOS[] = {
    {"empty", Kind::empty, 0, "javascript:alert(1)"},
    {"random", Kind::random, 0, "JaVaScRiPt:alert(1)"},
    {"truncated", Kind::truncated, 0, "data:text/html,<script>alert(1)</script>"},
    {"nested", Kind::nested, 0, "vbscript:msgbox(1)"},
    {"slow", Kind::slow, 0, "intent://scan/#Intent;scheme=zxing;end"},
    {"redirected", Kind::redirected, 0, "smb://192.0.2.1/share"},
    {"oversized1KB", Kind::oversized, 1'000, "ftp://192.0.2.1/a"},
    {"oversized4KB", Kind::oversized, 4'000, " javascript:alert(1)"},
    {"oversized16KB", Kind::oversized, 16'000, "file:///etc/passwd"},
    {"oversized32KB", Kind::oversized, 32'000, "\x01javascript:alert(1)"},
    {"oversized64KB", Kind::oversized, 64'000, "fb://profile/1"},
    {"oversized2MB", Kind::oversized, 2'000'000, "market:javascript:alert(1)"},
    {"oversized9MB", Kind::oversized, 9'000'000, "https://apps.example.com/quendra"},
    {"httpsScores", Kind::wellFormed, 0, "https://apps.example.com/quendra", Secure::scores},
    {"https", Kind::wellFormed, 0, "https://apps.example.com/quendra", Secure::all},
    {"httpsSlow", Kind::slow, 0, "javascript:alert(1)", Secure::all},
    {"httpsRedirected", Kind::redirected, 0, "file:///etc/passwd", Secure::all},
    {"httpsOversized64KB", Kind::oversized, 64'000, "fb://profile/1", Secure::all},
};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

bool isWebOrStore(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") ||
           url.starts_with("market://");
}

class HostileServerTest : public ScoresJourney, public testing::WithParamInterface<Scenario> {
protected:
    HostileServerTest() {
        // The server shares the game's process, and the game trims the heap when a game ends:
        // replies of megabytes must not lie in it.
        mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD_BYTES);
        options.settingsFile = server.settings.file();
        if (GetParam().secure == Secure::scores) {
            scoreServer.emplace(Scheme::https);
            scoreServer->answerAll(GetParam().kind, GetParam().bytes);
            scoresApart.emplace(scoreServer->url(), server.url(), scoreServer->trustFile());
            options.settingsFile = scoresApart->file();
        }
        presetSave([](flitwen::Disk& disk) { disk.setPlayerName("Wren"); });
        platform::SocialSharingStandIn::i().availableServices = {"TWITTER"};
        server.answerAll(GetParam().kind, GetParam().bytes);
    }

    void TearDown() override {
        for (const auto& [where, longest] : slowestIn) {
            std::cout << "The frame thread's longest work in " << where << ": "
                      << longest.seconds * 1000 << " ms, " << longest.what << '\n';
        }
        EXPECT_LT(slowest.seconds, MOST_FRAME_SECONDS) << slowest.what;
        EXPECT_THAT(links, testing::Each(testing::Truly(isWebOrStore)));
    }

    void stepFrame() override {
        timed("a frame", [this] { device->stepUndrawn(); });
    }

    void timed(std::string_view what, const std::function<void()>& work) {
        const double start = cpuSeconds();
        work();
        const double spent = cpuSeconds() - start;
        if (!timing) return;
        for (Slowest* record : {&slowest, &slowestIn[stage]}) {
            if (spent > record->seconds) *record = {spent, platform::concat(what, " in ", stage)};
        }
    }

    // Frames run while the replies come in, and each delivers what has arrived by then, as on a
    // slow network. Drawing is the graphics driver's work, so it is not timed.
    void arrive() {
        bool settled = false;
        for (int frame = 0; frame < MAX_WAITING_FRAMES && !settled; ++frame) {
            std::this_thread::sleep_for(BETWEEN_WAITING_FRAMES);
            stepFrame();
            timed("a poll", [&] { settled = platform::HttpRequest::settle(0); });
        }
        EXPECT_TRUE(settled) << "requests still in flight in " << stage;
        run(SECOND / 2);
        device->step();
        check();
    }

    // The replies come only once the game has started. On the test device the start-up decodes
    // the packs' pages on the frame thread, which the game does on threads of its own, so its
    // frames are not timed; and so that no reply is handled in them, the server holds back.
    void launchOnline() {
        server.setSilent(true);
        if (scoreServer) scoreServer->setSilent(true);
        launch();
        timing = false;
        stepUntilShown("stateMainGpu");
        stepUntilGone("launch");
        run(SECOND);
        timing = true;
        server.setSilent(false);
        if (scoreServer) scoreServer->setSilent(false);
        arrive();
    }

    // The main menu fades in again, and brings up the house ad if one is ready by now.
    void backToTheMenu() {
        // A house ad lies over the menu, and would take the tap.
        if (isShown("houseAd")) return;
        tapAndWait("stateMainGpu/btnScore");
        arrive();
        pressBack();
        run(SECOND);
        check();
    }

    // What left the game and what it keeps, after each step.
    void check() {
        for (const drive::TestDevice::Event& event : device->events()) {
            if (event.kind == "url") links.push_back(event.fields.at("url").asText());
        }
        int saves = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder / "storage")) {
            if (file.path().extension() != ".sav") continue;
            ++saves;
            EXPECT_LE(file.file_size(), MOST_SAVE_BYTES) << file.path().filename() << " " << stage;
        }
        EXPECT_GT(saves, 0);
    }

    bool timing = true;
    HostileServer server{GetParam().secure == Secure::all ? Scheme::https : Scheme::http};
    std::optional<HostileServer> scoreServer;
    std::optional<ServerSettings> scoresApart;
    std::string stage;
    std::vector<std::string> links;
    struct Slowest {
        double seconds = 0;
        std::string what;
    };
    Slowest slowest;
    std::map<std::string, Slowest> slowestIn;
};

INSTANTIATE_TEST_SUITE_P(, HostileServerTest, testing::ValuesIn(SCENARIOS),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_P(HostileServerTest, EveryEndpointAnsweringSoLeavesTheGameWhole) {
    stage = "the first launch";
    launchOnline();

    stage = "a game";
    startGame();
    flyTo(1);
    fall();
    run(4 * SECOND);
    arrive();
    ASSERT_TRUE(shows("btnTwitter"));
    stage = "the share";
    tap("btnTwitter");
    timed("the share", [this] { device->tap("sharePost"); });
    arrive();

    stage = "the scores screen";
    tapAndWait("stateGameOverGpu/btnMenuHitArea");
    backToTheMenu();

    // A good document now sends the house ad to the hostile pictures, and then to a good one.
    stage = "a good house-ad document";
    const std::string picture = std::string(HostileServer::PICTURES) + "house.png";
    for (const char* path :
         {"/config/vantrel-android-default.txt", "/config/vantrel-android-default_us.txt"}) {
        server.reply(path, server.houseAdDocument(GetParam().link, server.url(picture)));
    }
    launchOnline();
    backToTheMenu();
    // The rest of the server mends its ways too, so that the house ad shows.
    stage = "a good house-ad picture";
    server.answerAll(Kind::wellFormed);
    if (scoreServer) scoreServer->answerAll(Kind::wellFormed);
    for (int launches = 0; launches < 3 && !isShown("houseAd"); ++launches) {
        launchOnline();
        backToTheMenu();
    }
    ASSERT_TRUE(isShown("houseAd"));
    timed("the house ad's tap", [this] { device->tap("houseAd/picture"); });
    check();
}

}  // namespace
}  // namespace test
