/*
 * Plays through storage that cannot be written or read, and checks both what the player sees and
 * what is on disk afterwards. The faults are made with real files: a link to a full device, a file
 * where the folder belongs, and damaged saves.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "Journey.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"

namespace test {
namespace {

namespace Files = platform::Files;
using platform::Value;
using testing::ElementsAre;
using testing::Pair;
using StorageTest = Journey;

TEST_F(StorageTest, OnAFullDiskPlayGoesOnAndTheNextGoodSaveHasEverything) {
    launchToGame();
    const Value before = saveOnDisk();
    const std::string temporary = folder / "storage/flitwen.savtmp";

    for (const int rawScore : {5, 2}) {
        // The disk is full for the one save of each game.
        std::filesystem::create_symlink("/dev/full", temporary);
        playGame(rawScore);
        // symlink_status looks at the link itself, not at /dev/full behind it. The link must be
        // gone for the next pass too, as create_symlink fails on a name that exists.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)))
            << "a failed save takes its temporary file away";
        device->tap("saveError");
        EXPECT_FALSE(isShown("saveError"));
        device->tap("stateGameOverGpu/btnStart");
    }
    // Neither game reached the disk, and the old save is still whole.
    EXPECT_EQ(saveOnDisk(), before);

    playGame(1);
    EXPECT_FALSE(isShown("saveError"));
    EXPECT_EQ(saveOnDisk()["KEY_BEST_SCORE"], Value(5));
    // The raw scores add up to 8 and give 16 coins, so the 14 from the two unsaved games were held
    // in memory until this save.
    EXPECT_EQ(saveOnDisk()["KEY_COINS"], Value(2 * (5 + 2 + 1)));
    EXPECT_EQ(saveOnDisk(), device->state()["save"]);
}

TEST_F(StorageTest, WithoutAStorageFolderPlayGoesOnAndIsSavedOnceThereCanBeOne) {
    // A plain file under the folder's name keeps the folder from being made.
    Files::write(folder / "storage", {});
    launchToMenu();
    EXPECT_TRUE(isShown("saveError"));
    device->key(platform::KeyCode::SPACE);
    playGame(3);

    Files::remove(folder / "storage");
    launchToMenu();
    EXPECT_FALSE(isShown("saveError"));
    EXPECT_EQ(saveOnDisk()["KEY_BEST_SCORE"], Value(3));
}

// The first few stay for good, and the newest of the later ones beside them.
TEST_F(StorageTest, EachSaveThatFailsToLoadIsKeptUntilAFewAreKept) {
    const std::string storage = folder / "storage";
    for (const char* damaged : {"first", "second", "third", "fourth", "fifth"}) {
        // The old run is closed before the damaged save is written, so that nothing it still
        // writes can replace that save.
        if (device) device->close();
        Files::write(storage + "/flitwen.sav", platform::asBytes(damaged));
        launchToMenu();
    }
    std::vector<std::pair<std::string, std::string>> kept;
    for (const std::string& name : Files::list(storage)) {
        if (name.starts_with("flitwen.sav.")) {
            kept.emplace_back(name, Files::readText(storage + '/' + name));
        }
    }
    // Five damaged saves leave four copies: "fifth" has the last place and "fourth" is gone. The
    // order of the names counts too.
    EXPECT_THAT(
        kept, ElementsAre(Pair("flitwen.sav.bad", "first"), Pair("flitwen.sav.bad.2", "second"),
                          Pair("flitwen.sav.bad.3", "third"), Pair("flitwen.sav.bad.4", "fifth")));
}

}  // namespace
}  // namespace test
