#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Disk.h"
#include "platform/base/Random.h"
#include "platform/host/Settings.h"
#include "support/Paths.h"
#include "support/TestRun.h"

namespace flitwen {
namespace {

constexpr int KILLS = 500;
constexpr double LONGEST_LIFE_SECONDS = 0.004;

// Long enough to take several writes, and of another length in every save.
std::string tagFor(int coins) {
    return std::string(static_cast<size_t>(9000 + coins % 1000),
                       static_cast<char>('a' + coins % 26));
}

// Saves one coin more each time. It reports when it starts, and again after every save.
[[noreturn]] void saveForEver(Disk& disk, int reports) {
    for (;;) {
        const int saved = disk.coins();
        if (disk.isDirty || write(reports, &saved, sizeof saved) != sizeof saved) _exit(1);
        disk.setCoins(saved + 1);
        disk.setTag(tagFor(saved + 1));
        disk.save();
    }
}

// The coins of the last save that the killed process knew to be complete.
int killWhileSaving(Disk& disk) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t saver = fork();
    if (saver < 0) throw std::runtime_error("no process");
    if (saver == 0) saveForEver(disk, ends[1]);
    close(ends[1]);

    int saved = -1;
    const auto readReport = [&] { return read(ends[0], &saved, sizeof saved) > 0; };
    readReport();
    std::this_thread::sleep_for(
        std::chrono::duration<double>(platform::Random::i().next() * LONGEST_LIFE_SECONDS));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "a save failed";
    while (readReport()) {
    }
    close(ends[0]);
    return saved;
}

TEST(DiskKillTest, AfterAKillAtAnyMomentTheOldSaveOrTheNewOneLoads) {
    const test::TestRun run;
    platform::Settings::i().loadFile(test::sourcePath("assets/settings.toml"));
    Disk disk;
    disk.setTag(tagFor(0));
    disk.save();

    for (int kill = 0; kill < KILLS; ++kill) {
        const int saved = killWhileSaving(disk);
        disk.load();
        ASSERT_TRUE(disk.coins() == saved || disk.coins() == saved + 1)
            << disk.coins() << " coins after a save of " << saved;
        ASSERT_EQ(disk.tag(), tagFor(disk.coins()));
    }
}

}  // namespace
}  // namespace flitwen
