#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/Disk.h"
#include "drive/Flitwen.h"
#include "drive/TestDevice.h"
#include "platform/host/Application.h"
#include "servers/ServerSettings.h"
#include "support/TestRun.h"

namespace test {

// The whole game on a test device: offline and with an empty data folder, unless the test changes
// `options` before it launches. An exception that reaches the frame loop fails the test.
class Journey : public testing::Test {
protected:
    Journey();

    // Changes the save file for the next launch. A game that is running is closed first.
    void presetSave(const std::function<void(flitwen::Disk&)>& edit);
    // What the save file holds now, by stored key; `state` has what is in memory.
    platform::Value saveOnDisk();
    // Gives the next launch a copy of the application folder to spoil, and returns its path.
    std::string useOwnAppFolder();

    // Starts the game. One that is running is closed first, and its data folder is kept.
    void launch();
    // Launches, and runs until the launch screen has gone and the main menu's buttons work.
    void launchToMenu();

    // Launches as a player who has a name, and goes on to a game that waits for its first tap.
    void launchToGame();
    // The same from the main menu, for a player who has a name.
    void startGame();
    // Flaps with collisions off until the bird has climbed that many score lines.
    void flyTo(int rawScore);
    // Climbs from side to side until a monster is in the way; false when none was for a long time.
    bool flyIntoAMonster();
    // Lets the bird drop, with collisions off, until the frame in which the game ends.
    void fall();
    // Both, and on until the game-over screen has counted up and takes touches.
    void playGame(int rawScore);
    platform::Value gameState() { return device->state()["game"]; }
    int frameFunctions() { return device->state()["frameFunctions"].asInt(); }

    // Runs frames without drawing any.
    void run(int frames);
    // One frame without its picture; `run` and the waits below run each of theirs through here.
    virtual void stepFrame() { device->stepUndrawn(); }
    // The same for as many frames as make up that time.
    void pass(double seconds);
    // Taps, and waits until the fades that it starts have ended.
    void tapAndWait(std::string_view path);
    void pressBack() { device->key(platform::KeyCode::BACK); }
    bool isShown(std::string_view path) const { return device->find(path).has_value(); }
    std::string textAt(std::string_view path) const { return device->node(path).text.value(); }
    bool isSounding(std::string_view soundId);
    // What left the game since the last look, less the ads: each analytics event as its name and
    // its parameters' values, each link as its address, and "exit".
    std::vector<std::string> takeReports();
    // The list to which the running game adds its rewards moments from now on.
    const std::vector<std::string>& recordMoments();

    // Both run frames until it is so, and throw when it is not after `maxFrames`.
    void stepUntilShown(std::string_view path, int maxFrames = 600);
    void stepUntilGone(std::string_view path, int maxFrames = 600);

    TempFolder folder;
    ServerSettings offline;
    drive::DeviceOptions options;
    drive::Flitwen game;
    std::optional<drive::TestDevice> device;

private:
    void stepUntil(const std::function<bool()>& done, std::string_view complaint, int maxFrames);
};

}  // namespace test
