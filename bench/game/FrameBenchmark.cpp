// Our own share of a frame of flight, frame upon frame on warm caches: the one to profile.

#include <benchmark/benchmark.h>

#include "Flight.h"
#include "Usage.h"
#include "game/Player.h"
#include "servers/LocalServer.h"
#include "support/Tally.h"

namespace bench {
namespace {

// Only so many frames, or the bird would leave its row far behind.
void frameAtRow(benchmark::State& state) {
    const test::LocalServer server;
    const test::TempFolder data;
    platform::HostOptions options;
    options.dataFolder = data.path();
    options.settingsFile = server.settings.file();
    options.offscreen = true;
    Player player(options, Player::Time::virtualised);
    player.enterGame();
    player.skipToRow(static_cast<int>(state.range()));

    for ([[maybe_unused]] auto frame : state) {
        player.steer();
        player.awaitFrame();
        test::Tally tally;
        const double start = wallSeconds();
        player.update();
        player.paint(tally);
        state.SetIterationTime(wallSeconds() - start);
    }
}

BENCHMARK(frameAtRow)
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(MEASURED_FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
