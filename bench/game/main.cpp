// The game, played through one scenario. Prints that scenario's figures as a line of JSON.

#include <map>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "Flight.h"
#include "Median.h"
#include "Usage.h"
#include "game/Player.h"
#include "game/Recorder.h"
#include "platform/base/Log.h"
#include "platform/codec/Json.h"
#include "support/AllocationCounter.h"
#include "support/Tally.h"

namespace bench {
namespace {

using Figures = platform::Value::Object;
using platform::HostOptions;

constexpr int LOW_ROW = 10;
constexpr int HIGH_ROW = 1000;
constexpr double DEACTIVATED_SECONDS = 4;
constexpr int GAMES = 200;
// By then each screen has been shown, and each sound has been played.
constexpr int SETTLING_GAMES = 20;
// So that new best scores keep coming, and with them fresh pages of the leaderboard.
constexpr int GAMES_PER_EXTRA_ROW = 10;

void warmUpAt(Player& player, int row) {
    player.skipToRow(row);
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) player.fly();
}

// The frames that `session` warms up on and measures, for the bare loop to show.
Figures record(const HostOptions& options) {
    Player player(options, Player::Time::real);
    player.enterGame();
    player.skipToRow(LOW_ROW);
    Recorder recorder;
    // As many frames as the bare loop plays, 60 and 300. Each is painted after it was flown, so
    // the recorded scene is the one just shown.
    for (int frame = 0; frame < WARM_UP_FRAMES + MEASURED_FRAMES; ++frame) {
        player.fly();
        player.paint(recorder);
    }
    // The flight goes into the data folder. There are no figures, so the printed object is empty.
    recorder.save(options.dataFolder);
    return {};
}

// From the launch through one game into the background, with nothing added to any frame.
Figures session(const HostOptions& options) {
    Player player(options, Player::Time::real);
    Figures figures{{"framesToMenu", player.enterGame()}};

    warmUpAt(player, LOW_ROW);
    const double cpuBeforeFlight = cpuSeconds();
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) player.fly();
    figures["cpuMillis"] = (cpuSeconds() - cpuBeforeFlight) * 1000 / MEASURED_FRAMES;

    player.loseGame();
    player.deactivate();
    // Read after deactivate, which has already run the frame that follows the loss of focus.
    const double cpuBeforeRest = cpuSeconds();
    const double restStart = wallSeconds();
    while (wallSeconds() < restStart + DEACTIVATED_SECONDS) player.frame();
    // Divides by the time that really passed, as the last frame may end after the 4 seconds. 0.1 s
    // of CPU time in 4 s gives 2.5, and several busy threads can exceed 100.
    figures["deactivatedPercent"] =
        100 * (cpuSeconds() - cpuBeforeRest) / (wallSeconds() - restStart);
    figures["peakMegabytes"] = statusMegabytes("VmHWM:");
    return figures;
}

// Each frame is painted once more, ahead of its real drawing and so on caches just as cold.
Figures watchFlight(Player& player) {
    // Both vectors get their full size before the counter starts, so that they are not counted.
    std::vector<double> ownMicros(MEASURED_FRAMES);
    std::vector<double> drawCalls(MEASURED_FRAMES);
    int quads = 0;
    int framesSinceTap = 0;
    int slowestTap = 0;
    bool tapShown = true;

    const test::AllocationCounter allocations;
    for (size_t frame = 0; frame < MEASURED_FRAMES; ++frame) {
        // A tap restarts the count only if the one before it has been shown; otherwise the count
        // runs on from the older tap. steer has to stay on the left of the condition, as it must
        // run in every frame.
        if (player.steer() && std::exchange(tapShown, false)) framesSinceTap = 0;
        player.awaitFrame();
        test::Tally tally;
        // The wait for the frame is over by now, so update and paint alone are timed.
        const double start = wallSeconds();
        player.update();
        player.paint(tally);
        ownMicros[frame] = (wallSeconds() - start) * 1e6;
        player.draw();

        drawCalls[frame] = player.drawCalls();
        quads += tally.quads;
        // The frame of the tap is included: a tap that shows at once gives 1.
        if (!tapShown) slowestTap = std::max(slowestTap, ++framesSinceTap);
        // A left tap counts as shown once something in the picture is mirrored, a right one once
        // nothing is.
        tapShown = tapShown || tally.anyMirrored == player.lastTapWasLeft();
    }
    // Read before the medians are taken, as each of them copies its samples.
    const auto allocated = static_cast<double>(allocations.count());
    return {{"ownMicros", median(ownMicros)},
            {"drawCalls", median(drawCalls)},
            {"quads", double(quads) / MEASURED_FRAMES},
            {"allocations", allocated},
            {"slowestTap", slowestTap}};
}

Figures frames(const HostOptions& options) {
    Player player(options, Player::Time::real);
    player.enterGame();
    warmUpAt(player, LOW_ROW);
    Figures figures{{"low", watchFlight(player)}};

    // Covers the climb from row 10 to row 1000 and the warm-up there, and is read before the
    // figures grow.
    const test::AllocationCounter allocations;
    warmUpAt(player, HIGH_ROW);
    const auto allocated = static_cast<double>(allocations.count());
    figures["allocationsBetween"] = allocated;
    figures["high"] = watchFlight(player);
    return figures;
}

Figures memoryNow() {
    const struct mallinfo2 heap = mallinfo2();
    // The heap is what is in use in malloc's arenas plus the blocks it has mapped separately.
    return {{"residentMegabytes", statusMegabytes("VmRSS:")},
            {"heapMegabytes", static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20)}};
}

Figures games(const HostOptions& options) {
    Player player(options, Player::Time::virtualised);
    player.enterGame();
    Figures figures;
    for (int game = 1; game <= GAMES; ++game) {
        // Games 1 to 9 aim for row 1, game 10 for row 2 and game 200 for row 21.
        player.skipToRow(1 + game / GAMES_PER_EXTRA_ROW);
        player.loseGame();
        player.restartGame();
        // Taken at the same point of a game as `late`, so that the two can be compared: the
        // difference is what 180 more games have added.
        if (game == SETTLING_GAMES) figures["early"] = memoryNow();
    }
    figures["late"] = memoryNow();
    figures["peakMegabytes"] = statusMegabytes("VmHWM:");
    return figures;
}

// The command line is checked against these same names, so the lookup in main finds its scenario.
const std::map<std::string, Figures (*)(const HostOptions&)> SCENARIOS = {
    {"record", record}, {"session", session}, {"frames", frames}, {"games", games}};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Flitwen through one scenario of the benchmark.");
    std::string scenario;
    commandLine.add_option("scenario", scenario)
        ->required()
        ->check(CLI::IsMember(bench::SCENARIOS));
    platform::HostOptions options;
    if (const std::optional<int> status = options.parse(commandLine, argc, argv)) return *status;
    try {
        if (options.dataFolder.empty()) throw std::runtime_error("--data is required");
        // Printed once the scenario has returned. One that throws is logged instead, and the
        // program exits with a failure.
        std::puts(platform::Json::print(bench::SCENARIOS.at(scenario)(options)).c_str());
    } catch (const std::exception& error) {
        platform::logError("bench-game: ", error.what());
        return EXIT_FAILURE;
    }
}
