/*
 * Turns the collected samples into a Markdown table, one row for each target. The helpers read
 * figures by their dotted names, reduce the runs to a median or a worst case, and hand printRow
 * the finished texts with the verdict. A name asked for here must have been added during the runs:
 * a missing one throws, possibly with part of the table already printed.
 */
#include "table/Table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/base/Text.h"
#include "table/Samples.h"

namespace bench {
namespace {

using platform::concat;

constexpr double MAX_CPU_RATIO = 1.05;
constexpr double MAX_OWN_MICROS = 25;
// What still counts as the same.
constexpr double MAX_HIGH_ROW_RATIO = 1.1;
constexpr double MAX_DRAW_CALLS = 12;
constexpr double MAX_START_RATIO = 1.3;
constexpr double MAX_FRAMES_TO_MENU = 50;
constexpr double MAX_MEMORY_RATIO = 1.35;
// What still counts as flat.
constexpr double MAX_GROWTH_MEGABYTES = 1;
constexpr double MAX_DEACTIVATED_PERCENT = 1;

// Scales, rounds and scales back: 1.046 at two decimals becomes 104.6, then 105, then 1.05. This
// is for display; the verdicts compare unrounded values.
std::string rounded(double value, int decimals) {
    const double factor = std::pow(10, decimals);
    return platform::numberToText(platform::roundHalfUp(value * factor) / factor);
}

void printRow(std::string_view what, std::string_view target, std::string_view measured, bool met) {
    const std::string row =
        concat("| ", what, " | ", target, " | ", measured, " | ", met ? "met" : "**missed**", " |");
    std::puts(row.c_str());
}

// The median, and the range of the runs.
std::string spread(const Samples& samples, const std::string& name, int decimals) {
    return concat(rounded(samples.median(name), decimals), " (",
                  rounded(samples.lowest(name), decimals), " to ",
                  rounded(samples.highest(name), decimals), ")");
}

// Divides the median of the game by the median of the bare loop, so one slow run on either side
// moves the result little. The limit itself still passes, but a ratio of 1.054 prints as 1.05 and
// misses a limit of 1.05.
void printRatio(const Samples& samples, std::string_view what, double limit,
                const std::string& game, const std::string& bare, std::string_view unit) {
    const double ratio = samples.median(game) / samples.median(bare);
    // The bare median picks the precision for both sides, so that they read alike: 4.2 ms gets up
    // to two decimals, 180 ms gets none.
    const int decimals = samples.median(bare) < 10 ? 2 : 0;
    printRow(what, concat("at most ", limit, " × bare"),
             concat(rounded(ratio, 2), " ×: ", spread(samples, game, decimals), " against ",
                    spread(samples, bare, decimals), " ", unit),
             ratio <= limit);
}

// Two conditions must hold: both medians stay under the limit, and the high row costs at most a
// tenth more than the low one. With 20 µs low and 23 µs high the row is missed, since 23 is above
// 22, though both are under 25. A high row that is cheaper passes.
void printOwnShare(const Samples& samples, std::string_view what, const std::string& name) {
    const std::string lowName = name + ".low.ownMicros";
    const std::string highName = name + ".high.ownMicros";
    const double low = samples.median(lowName);
    const double high = samples.median(highName);
    printRow(what, concat("under ", MAX_OWN_MICROS, " µs, the same at both rows"),
             concat("row 10: ", spread(samples, lowName, 1),
                    ", row 1,000: ", spread(samples, highName, 1), " µs"),
             std::max(low, high) < MAX_OWN_MICROS && high <= low * MAX_HIGH_ROW_RATIO);
}

void printFlight(const Samples& samples) {
    // Takes the worst run of either row, so a single bad run is enough to miss a target that uses
    // it.
    const auto worstOfBothRows = [&](const std::string& figure) {
        return std::max(samples.highest("frames.low." + figure),
                        samples.highest("frames.high." + figure));
    };
    printRatio(samples, "CPU for a frame of flight, whole process", MAX_CPU_RATIO,
               "session.cpuMillis", "bare.cpuMillis", "ms");
    printOwnShare(samples, "our own share of that frame", "frames");
    printOwnShare(samples, "the same, frames back to back", "warm");

    // Adds the worst run of each stretch: the low row, the frames between, and the high row. The
    // sum may join different runs, but it is zero only if no run reported an allocation, which is
    // what the target asks.
    const double allocations = samples.highest("frames.low.allocations") +
                               samples.highest("frames.allocationsBetween") +
                               samples.highest("frames.high.allocations");
    printRow("heap allocations by our code in flight", "0",
             concat(allocations, " in all the frames from row 10 to past row 1,000"),
             allocations == 0);
    const double drawCalls = worstOfBothRows("drawCalls");
    printRow("draw calls in flight", concat("median at most ", MAX_DRAW_CALLS), concat(drawCalls),
             drawCalls <= MAX_DRAW_CALLS);
    const double slowestTap = worstOfBothRows("slowestTap");
    // Frames count from 1 here, and the match is exact: a tap that shows in frame 2 in one run
    // misses the target.
    printRow("a tap shows", "in the next frame", concat("in frame ", slowestTap, " at the latest"),
             slowestTap == 1);
}

void printStart(const Samples& samples) {
    printRatio(samples, "process start to first picture", MAX_START_RATIO, "start.game",
               "start.bare", "ms");
    printRow("first frame to a menu that takes touches",
             concat("at most ", MAX_FRAMES_TO_MENU, " frames"),
             spread(samples, "session.framesToMenu", 0),
             samples.median("session.framesToMenu") <= MAX_FRAMES_TO_MENU);
}

void printMemory(const Samples& samples) {
    printRatio(samples, "peak memory, one game", MAX_MEMORY_RATIO, "session.peakMegabytes",
               "bare.peakMegabytes", "MB");
    printRatio(samples, "peak memory, 200 games", MAX_MEMORY_RATIO, "games.peakMegabytes",
               "bare.peakMegabytes", "MB");
    // The difference of two medians, late minus early. Memory that shrank gives a negative number,
    // which passes.
    const auto growth = [&](const std::string& figure) {
        return samples.median("games.late." + figure) - samples.median("games.early." + figure);
    };
    const double resident = growth("residentMegabytes");
    const double heap = growth("heapMegabytes");
    // The larger of the two growths decides: resident 0.4 MB and heap 1.2 MB is a miss.
    printRow("growth from game 20 to game 200",
             concat("flat (under ", MAX_GROWTH_MEGABYTES, " MB)"),
             concat("resident ", rounded(resident, 2), " MB, heap ", rounded(heap, 2), " MB"),
             std::max(resident, heap) < MAX_GROWTH_MEGABYTES);
}

}  // namespace

void printTable(const Samples& samples) {
    // The text ends in a line break and puts adds another, which leaves the blank line that
    // separates the paragraph from the Markdown table.
    std::puts(concat("Quads in a frame: ", spread(samples, "frames.low.quads", 1), " in the game, ",
                     rounded(samples.median("bare.quads"), 1), " in the bare loop.\n")
                  .c_str());
    std::puts("| what | target | measured: median (range) | |\n|---|---|---|---|");
    printFlight(samples);
    printStart(samples);
    printMemory(samples);
    printRow("CPU while deactivated", concat("under ", MAX_DEACTIVATED_PERCENT, " % of a core"),
             spread(samples, "session.deactivatedPercent", 2) + " %",
             samples.median("session.deactivatedPercent") < MAX_DEACTIVATED_PERCENT);
}

}  // namespace bench
