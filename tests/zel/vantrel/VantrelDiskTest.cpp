/*
 * Checks the record of views and saved values: how views are counted per app and overall, how many
 * are kept, and what is read from malformed entries. The first test goes through a save and a load
 * by a second object.
 */
#include <gmock/gmock.h>

#include "support/TestRun.h"
#include "zel/vantrel/VantrelDisk.h"

namespace {

using platform::Value;
using zel::VantrelDisk;

platform::Date hoursAgo(double hours) {
    return {test::TestRun::CALENDAR_START - hours * 3'600'000};
}

TEST(VantrelDisk, CountsViewsInSlidingWindowsAfterAReload) {
    const test::TestRun run;
    VantrelDisk written;
    // Windows leave out their far edge: 168.0 hours is outside 7 days and 24.0 outside 1 day. A
    // view 500 hours in the future still counts, so "a" has 2 and 4.
    for (const double hours : {168.0, 167.9, 24.0, 23.9, -500.0}) {
        written.addToViewedList("a", hoursAgo(hours));
    }
    written.addToViewedList("b");
    written.save();

    VantrelDisk disk;
    disk.load();
    EXPECT_EQ(disk.countGlobalTotalViewInDays(1), 3);
    EXPECT_EQ(disk.countSpecificAppViewInDays("a", 1), 2);
    EXPECT_EQ(disk.countSpecificAppViewInDays("a", 7), 4);
}

TEST(VantrelDisk, KeepsTheNewestSixtyViews) {
    const test::TestRun run;
    VantrelDisk disk;
    disk.addToViewedList("oldest");
    for (int view = 0; view < 60; ++view) disk.addToViewedList("a");
    EXPECT_EQ(disk.countGlobalTotalViewInDays(7), 60);
    EXPECT_EQ(disk.countSpecificAppViewInDays("oldest", 7), 0);
}

TEST(VantrelDisk, ValuesOfTheWrongKindReadAsAbsent) {
    const test::TestRun run;
    VantrelDisk disk;
    disk.set(VantrelDisk::KEY_SAVED_COUNTRY, 1);
    disk.set(VantrelDisk::KEY_SAVED_DATA, Value::Array{"<a/>"});
    disk.set(VantrelDisk::KEY_VIEWED_LIST, "none");
    EXPECT_FALSE(disk.savedCountry() || disk.savedData());
    EXPECT_EQ(disk.countGlobalTotalViewInDays(1), 0);

    // A bare number and an entry without a date are skipped, which leaves one view.
    disk.setViewedList({7, Value::Array{"a"}, Value::Array{"a", hoursAgo(1)}});
    EXPECT_EQ(disk.countSpecificAppViewInDays("a", 1), 1);
}

}  // namespace
