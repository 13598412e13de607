// Runs the game and the bare loop in turns, each in a process of its own, and prints the table.

#include <CLI/CLI.hpp>

#include "Flight.h"
#include "Usage.h"
#include "platform/base/Log.h"
#include "servers/LocalServer.h"
#include "support/Paths.h"
#include "table/Process.h"
#include "table/Samples.h"
#include "table/Table.h"

namespace bench {
namespace {

using platform::concat;
using platform::Value;
using test::buildPath;

// Starts are sampled more often than the rest: five rounds give 25 readings for each side, against
// 5 for a session.
constexpr int STARTS_PER_ROUND = 5;
constexpr int RANKED_PLAYERS = 500;

// Owns the score server, the recorded flight and the samples for the whole measurement. The
// constructor prepares what the rounds share; runRound and play then only add readings.
class Bench {
public:
    // The recording has to be made before the bare loop first runs, because bareCommand is handed
    // that folder. The time returned by the last call is dropped, but the call also settles
    // `graphics`.
    Bench() {
        server.addPlayers(RANKED_PLAYERS);
        // This also fills the system's file and shader caches, as any earlier launch would have.
        runProcess(gameCommand({buildPath("bench/bench-game"), "record"}, recording));
        firstPictureMillis(bareCommand);
    }

    // Game and bare loop alternate within a round, so a slow drift of the machine touches both
    // sides of a ratio.
    void runRound() {
        for (int start = 0; start < STARTS_PER_ROUND; ++start) {
            // A new folder for each start keeps one launch from finding the data of the one
            // before.
            const test::TempFolder data;
            samples.add("start.bare", firstPictureMillis(bareCommand));
            samples.add("start.game",
                        firstPictureMillis(gameCommand({buildPath("bin/flitwen")}, data)));
        }
        samples.add("bare", runProcess(bareCommand));
        play("session");
        play("frames");
        const Value warm = runProcess({buildPath("bench/bench-frame"), "--benchmark_format=json"});
        // The two benchmarks are told apart by position alone, so their order in bench-frame must
        // stay low row, then high row.
        samples.add("warm.low.ownMicros", warm["benchmarks"][0]["real_time"]);
        samples.add("warm.high.ownMicros", warm["benchmarks"][1]["real_time"]);
    }

    // The scenario is both the program's argument and the prefix of its figures: "session" yields
    // names such as "session.cpuMillis", which the table looks up.
    void play(const std::string& scenario) {
        const test::TempFolder data;
        samples.add(scenario,
                    runProcess(gameCommand({buildPath("bench/bench-game"), scenario}, data)));
    }

    Samples samples;
    std::string graphics;

private:
    using Command = std::vector<std::string>;

    Command gameCommand(Command command, const test::TempFolder& data) const {
        command.insert(command.end(),
                       {"--screen", concat(SCREEN_WIDTH, 'x', SCREEN_HEIGHT), "--data", data.path(),
                        "--settings", server.settings.file()});
        return command;
    }

    // The clock starts before the spawn, so process creation counts. The preloaded library reports
    // in seconds on the same clock: a start at 100.00 and a picture at 100.25 give 250 ms.
    double firstPictureMillis(const Command& command) {
        const double start = wallSeconds();
        const Value picture = runProcess(command, buildPath("bench/libbench-first-picture.so"));
        const std::string used = picture["graphics"].asText();
        // The first start fixes the graphics in use, and a later start with different ones stops
        // the run, as its times could not be compared.
        if (graphics.empty()) graphics = used;
        if (used != graphics) throw std::runtime_error(concat(used, " is not ", graphics));
        return (picture["presentedAt"].asNumber() - start) * 1000;
    }

    test::LocalServer server;
    // Must stay declared above bareCommand, whose initializer reads its path.
    const test::TempFolder recording;
    const Command bareCommand{buildPath("bench/bench-bare"), recording.path()};
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    int rounds = 5;
    CLI::App commandLine("Measures Flitwen beside a bare SDL loop, and prints a table.");
    commandLine.add_option("--rounds", rounds, "How often to run each, at about 40 s a round")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);
    try {
        bench::Bench bench;
        for (int round = 1; round <= rounds; ++round) {
            std::fprintf(stderr, "round %d of %d\n", round, rounds);
            bench.runRound();
        }
        // Played once, after the rounds, so its figures have a single reading and their range is
        // one value.
        bench.play("games");
        std::printf("%d rounds; %s.\n", rounds, bench.graphics.c_str());
        bench::printTable(bench.samples);
    } catch (const std::exception& error) {
        platform::logError("flitwen-bench: ", error.what());
        return EXIT_FAILURE;
    }
}
