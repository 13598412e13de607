#pragma once

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/Flitwen.h"
#include "drive/TestDevice.h"
#include "servers/ServerSettings.h"
#include "support/TestRun.h"

namespace test {

// The whole game on a test device: offline and with an empty data folder, unless the test changes
// `options` before it launches. An exception that reaches the frame loop fails the test.
class Journey : public testing::Test {
protected:
    Journey();

    // Starts the game. One that is running is closed first, and its data folder is kept.
    void launch();
    // Launches, and runs until the launch screen has gone and the main menu shows.
    void launchToMenu();

    // Both run frames until it is so, and throw when it is not after `maxFrames`.
    void stepUntilShown(std::string_view path, int maxFrames = 600);
    void stepUntilGone(std::string_view path, int maxFrames = 600);

    TempFolder folder;
    ServerSettings offline;
    drive::DeviceOptions options;
    drive::Flitwen game;
    std::optional<drive::TestDevice> device;

private:
    void stepUntil(std::string_view path, bool shown, int maxFrames);
};

}  // namespace test
