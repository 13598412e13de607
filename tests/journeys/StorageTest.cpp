#include <filesystem>

#include "Journey.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"

namespace test {
namespace {

namespace Files = platform::Files;
using platform::Value;
using StorageTest = Journey;

TEST_F(StorageTest, OnAFullDiskPlayGoesOnAndTheNextGoodSaveHasEverything) {
    launchToGame();
    const Value before = saveOnDisk();
    const std::string temporary = folder / "storage/flitwen.savtmp";

    for (const int rawScore : {5, 2}) {
        // The disk is full for the one save of each game.
        std::filesystem::create_symlink("/dev/full", temporary);
        playGame(rawScore);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)))
            << "a failed save takes its temporary file away";
        device->tap("saveError");
        EXPECT_FALSE(isShown("saveError"));
        device->tap("stateGameOverGpu/btnStart");
    }
    EXPECT_EQ(saveOnDisk(), before);

    playGame(1);
    EXPECT_FALSE(isShown("saveError"));
    EXPECT_EQ(saveOnDisk()["KEY_BEST_SCORE"], Value(5));
    EXPECT_EQ(saveOnDisk()["KEY_COINS"], Value(2 * (5 + 2 + 1)));
    EXPECT_EQ(saveOnDisk(), device->state()["save"]);
}

TEST_F(StorageTest, WithoutAStorageFolderPlayGoesOnAndIsSavedOnceThereCanBeOne) {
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

}  // namespace
}  // namespace test
