/*
 * Checks timers, clocks, time spans and recorded check points against simulated time. Timers are
 * updated by hand or, when lent by a pool, by a juggler. Trace collects a letter for each signal.
 * A CheckPoint writes down when its checks happened and in a later run turns those times into
 * progress.
 */
#include <array>

#include <gtest/gtest.h>

#include "platform/host/Clock.h"
#include "support/AllocationCounter.h"
#include "support/TestRun.h"
#include "support/Trace.h"
#include "zel/utils/CheckPoint.h"
#include "zel/utils/CurrentTime.h"
#include "zel/utils/ManualTimerJugglingPool.h"
#include "zel/utils/TimeSpan.h"

namespace zel {
namespace {

TEST(ManualTimer, ExpiresAtMostOnceAnUpdateAndKeepsItsDebt) {
    // A bar closes each update. The delay has to be exceeded, so 0.5 expires in the third step of
    // 0.25. With a delay of 0.1 a step of 0.5 expires once and carries 0.4 over, enough for the
    // next two updates of 0. A count of 0 or -1 never completes.
    const struct {
        double delay;
        int count;
        std::array<double, 4> steps;
        const char* calls;
    } cases[] = {
        {0.5, 1, {0.25, 0.25, 0.25, 1}, "||tC||"},  {0.1, 3, {0.5, 0, 0, 1}, "t|t|tC||"},
        {0.5, 2, {0.75, 0.25, 0.01, 1}, "t||tC||"}, {0.5, 0, {1, 1, 1, 1}, "t|t|t|t|"},
        {0.5, -1, {1, 1, 1, 1}, "t|t|t|t|"},
    };
    for (const auto& row : cases) {
        test::Trace trace;
        ManualTimer timer;
        timer.init(row.delay, row.count, trace.mark('t'), trace.mark('C'));
        for (const double step : row.steps) {
            timer.update(step);
            trace.note('|');
        }
        EXPECT_EQ(trace.take(), row.calls) << row.delay << " s, " << row.count << " times";
    }
}

TEST(ManualTimer, PausesResumesAndResets) {
    ManualTimer timer;
    timer.init(1, 1).update(0.75);
    timer.stop().update(5);
    // Without the reset the two stretches of 0.75 would add up to 1.5 and complete the timer.
    timer.start().reset().update(0.75);
    EXPECT_FALSE(timer.completed);
    timer.update(0.5);
    EXPECT_TRUE(timer.completed);
}

TEST(ManualTimerJugglingPool, TakesATimerBackAfterItsListenersWithoutAllocating) {
    const test::TestRun run;
    test::Trace trace;
    Juggler juggler;
    ManualTimerJugglingPool pool(2, juggler);
    const auto round = [&] {
        pool.pop().init(0.1, 1, trace.mark('t'), [&](ManualTimer& ending) {
            // The ending timer is not free until its listeners are done, so a different one is
            // lent.
            EXPECT_NE(&pool.pop().init(0.1, 1, trace.mark('u')), &ending);
        });
        for (int frame = 0; frame < 3; ++frame) juggler.update(1);
    };
    // The first round may allocate; the second has to manage with what is there.
    round();
    const test::AllocationCounter allocations;
    round();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(trace.take(), "tutu");
    EXPECT_EQ(pool.numFree(), 2);
    EXPECT_TRUE(juggler.getDebugNames().starts_with("[IUPDATE] num=0"));
}

TEST(CurrentTime, IgnoresAChangeOfTheCalendar) {
    test::TestRun run;
    const double start = CurrentTime::get();
    EXPECT_EQ(start, run.CALENDAR_START);
    // Moves the calendar far ahead, but only the second that passes afterwards may count, as 1000
    // milliseconds.
    platform::Clock::i().useVirtualTime(start + 1e9);
    run.step(1, 1);
    EXPECT_EQ(CurrentTime::get(), start + 1000);
}

TEST(TimeSpan, PartsComeFromTheWholeSpanAndTakeItsSign) {
    // The first span is a day, an hour, a minute, a second and 1.7 milliseconds. Fractions are cut
    // off, not rounded: 1.2345 seconds give 234 milliseconds.
    const std::pair<TimeSpan, std::array<int, 5>> cases[] = {
        {TimeSpan(90'061'001.7), {1, 1, 1, 1, 1}},
        {TimeSpan(-1500), {0, 0, 0, -1, -500}},
        {TimeSpan::fromSeconds(1.2345), {0, 0, 0, 1, 234}},
        {TimeSpan::fromDays(30), {30, 0, 0, 0, 0}},
        {TimeSpan().initFromDates(1000, TimeSpan::fromHours(36).add(1000)), {1, 12, 0, 0, 0}},
    };
    for (const auto& [s, parts] : cases) {
        EXPECT_EQ((std::array{s.days(), s.hours(), s.minutes(), s.seconds(), s.milliseconds()}),
                  parts);
    }
}

TEST(CheckPoint, ReplaysTheShareOfTimeThatARecordingRunTook) {
    test::TestRun run;
    const std::string file = run.folder / "loading.cp";
    // The first file does not exist, so this object records into the second.
    CheckPoint recorder(run.folder / "absent.cp", file);
    for (const double seconds : {3.0, 0.25, 0.75, 1.0}) {
        run.step(1, seconds);
        recorder.check();
    }
    EXPECT_TRUE(std::isnan(recorder.lastProgressRatio));

    platform::Bytes bytes = platform::Files::read(file);
    // Four bytes for each check, highest first, give the milliseconds since the first check: 0,
    // 250, 3 * 256 + 232 = 1000 and 7 * 256 + 208 = 2000. The 3 seconds before the first check do
    // not count.
    EXPECT_EQ(bytes, (platform::Bytes{0, 0, 0, 0, 0, 0, 0, 250, 0, 0, 3, 232, 0, 0, 7, 208}));
    // Two stray bytes do not make a whole entry and must be ignored.
    bytes.insert(bytes.end(), {9, 9});
    platform::Files::write(file, bytes);

    CheckPoint player(file);
    std::vector<double> ratios;
    player.onProgress.add([&ratios](CheckPoint& cp) { ratios.push_back(cp.lastProgressRatio); });
    // The clock stands still here, so the ratios come from the file: 250 / 2000 = 0.125. The fifth
    // check has no entry left and signals nothing.
    for (int i = 0; i < 5; ++i) player.check();
    EXPECT_EQ(ratios, (std::vector{0.0, 0.125, 0.5, 1.0}));
    EXPECT_EQ(player.lastProgressRatio, 1);
}

TEST(CheckPoint, GoesOnWithAnEmptyFileOrNowhereToRecord) {
    const test::TestRun run;
    const test::LogCapture log;
    const std::string empty = run.folder / "empty.cp";
    platform::Files::write(empty, {});
    CheckPoint(empty).check();
    EXPECT_TRUE(log.contains("over idx"));
    // No folder can be made below a file, so the recording has nowhere to go.
    EXPECT_NO_THROW(CheckPoint(run.folder / "absent.cp", empty + "/below_a_file.cp").check());
}

}  // namespace
}  // namespace zel
