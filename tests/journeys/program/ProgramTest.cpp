/*
 * Drives the built programs through a virtual X display, with clicks, keys and screenshots, and
 * checks the save they leave on disk. A full run first rehearses on the in-process device, which
 * fills the landmarks with rectangles and pixels; clicks and waits on the real window then look
 * these up by path. A program must be in `running` before any of the waits is used, since they
 * also watch for its early end.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "../Journey.h"
#include "VirtualDisplay.h"
#include "platform/host/Files.h"
#include "servers/LocalServer.h"
#include "support/Paths.h"

namespace test {
namespace {

using platform::BitmapData;
using platform::concat;
using platform::Value;
using testing::HasSubstr;

constexpr platform::ScreenSize SCREEN{320, 480};
constexpr int MOST_GAMES = 60;

constexpr const char* MENU_START = "stateMainGpu/btnStart";
constexpr const char* NAME_OK = "stateAskNameGpu/btnOK";
constexpr const char* NAME_BOX = "stateAskNameGpu/msg";
constexpr const char* RESTART = "stateGameOverGpu/btnStart";
constexpr const char* NAME_KEYS[] = {"btnCaps", "btnJ", "btnA", "btnX", "btnDel", "btnY"};

// The real programs in real windows. Where a button lies, and how it looks once it has faded in, is
// learnt from a rehearsal on the test device; the test then waits for what it sees, not for times.
class ProgramTest : public Journey {
protected:
    struct Landmark {
        platform::Rect rect;
        std::vector<uint32_t> look;
    };

    ProgramTest() { options.screen = SCREEN; }

    // The tests replace the first word to run another binary and the last to pass other settings,
    // so the program must stay in front and the settings file at the end.
    Process::Command program(std::string_view name) const {
        return {buildPath(concat("bin/", name)),
                "--screen",
                concat(SCREEN.width, 'x', SCREEN.height),
                "--data",
                folder.path(),
                "--settings",
                offline.file()};
    }

    // Without the edges, where the scenery shows through.
    static std::vector<uint32_t> middleOf(const BitmapData& screen, const platform::Rect& rect) {
        // Takes the middle half each way: of a button 40 wide at x 100, the columns from 110 up to
        // but not including 130.
        std::vector<uint32_t> pixels;
        for (double y = rect.y + rect.height / 4; y < rect.y + rect.height * 3 / 4; ++y) {
            for (double x = rect.x + rect.width / 4; x < rect.x + rect.width * 3 / 4; ++x) {
                pixels.push_back(screen.getPixel32(platform::toInt(x), platform::toInt(y)));
            }
        }
        return pixels;
    }

    void learn(const std::string& path) {
        const platform::Rect rect = device->node(path).rect;
        landmarks[path] = {rect, middleOf(device->shot(), rect)};
    }

    // Plays through the screens once in a folder of its own, so that neither its launch nor its
    // score gets into the save that the test checks. Each landmark is learnt while its screen is
    // up. The device is dropped before the real program starts, and the options point to the
    // test's folder again.
    void rehearse() {
        const TempFolder rehearsal;
        options.dataFolder = rehearsal.path();
        launchToMenu();
        learn(MENU_START);
        tapAndWait(MENU_START);
        learn(NAME_OK);
        learn(NAME_BOX);
        for (const char* key : NAME_KEYS) learn(key);
        // The name box was learnt before this tap, so its look is the one without the letter;
        // waitForTheKeyboard() relies on that.
        device->tap("btnJ");
        tapAndWait(NAME_OK);
        playGame(0);
        learn(RESTART);
        device.reset();
        options.dataFolder = folder.path();
    }

    bool shows(const std::string& path) const {
        const Landmark& landmark = landmarks.at(path);
        // The comparison is exact, so a button that is still fading in does not count as shown.
        return middleOf(display.shot(), landmark.rect) == landmark.look;
    }

    void waitFor(std::string_view what, const std::function<bool()>& holds) {
        waitUntil(what, [&] {
            // A program that has ended will never show what is awaited, so this fails at once with
            // its output instead of using up the whole wait.
            if (running->status()) throw std::runtime_error("it ended: " + running->output());
            return holds();
        });
    }

    // A button looks ready a frame or two before it is; the bobbing title shows frames passing.
    void waitForTheMenu() {
        waitFor("the main menu", [this] { return shows(MENU_START); });
        // Each round takes a new picture and waits until the display differs from it, so four
        // changes must be seen before anyone clicks.
        for (int change = 0; change < 4; ++change) {
            const BitmapData before = display.shot();
            waitFor("a frame",
                    [&] { return !std::ranges::equal(display.shot().pixels(), before.pixels()); });
        }
    }

    void click(const std::string& path) const { display.click(landmarks.at(path).rect.center()); }

    // Nothing moves here, so it is tried until a letter shows; then whatever it took is deleted.
    void waitForTheKeyboard() {
        waitFor("the name dialog", [this] { return shows(NAME_OK) && shows(NAME_BOX); });
        int tries = 0;
        waitFor("a letter", [&] {
            click("btnA");
            ++tries;
            return !shows(NAME_BOX);
        });
        while (tries-- > 0) click("btnDel");
    }

    void playOneGame() {
        display.click({SCREEN.width / 4, SCREEN.height / 2});
        display.press(
            {"Right", "Left", "Right", "Right", "Left", "Right", "Left", "Left", "Right"});
        waitFor("the game-over screen", [this] { return shows(RESTART); });
    }

    void leaveFromTheMenu() {
        waitForTheMenu();
        // Uses waitUntil() because waitFor() would treat the awaited end as a failure. The keys
        // are sent again on each round, as an early press may be lost.
        waitUntil("the back key to end the program", [this] {
            display.press({"Escape", "Escape"});
            return running->status().has_value();
        });
        EXPECT_EQ(running->wait(), 0) << running->output();
    }

    Value saved(std::string_view key) { return saveOnDisk()[key]; }

    // Members are destroyed in reverse order, so the program is gone before the display it draws
    // on shuts down.
    VirtualDisplay display{SCREEN};
    std::map<std::string, Landmark> landmarks;
    std::optional<Process> running;
};

TEST_F(ProgramTest, APlayerEntersANamePlaysAndLeavesAndTheResultIsInTheSave) {
    rehearse();
    running.emplace(display.command(program("flitwen")));
    waitForTheMenu();
    click(MENU_START);
    waitForTheKeyboard();
    // The X is deleted again by the key after it, which leaves the name "Jay".
    for (const char* key : NAME_KEYS) click(key);
    click(NAME_OK);

    // Flying blind, the bird may hit the first monsters.
    playOneGame();
    // One game has been played by now, so the count starts at 1. A best score of 0 in the save
    // means that no game has scored yet, and the test gives up when the count reaches 60.
    for (int games = 1; saved("KEY_BEST_SCORE").asInt() == 0; ++games) {
        ASSERT_LT(games, MOST_GAMES) << "no game scored";
        display.press({"space"});
        // The restart button must go first; otherwise the wait at the end of playOneGame() could
        // be met by the old game-over screen.
        waitFor("a new game", [this] { return !shows(RESTART); });
        playOneGame();
    }

    display.press({"Escape"});
    leaveFromTheMenu();
    EXPECT_EQ(saved("KEY_PLAYER_NAME"), Value("Jay"));
    EXPECT_GE(saved("KEY_COINS").asInt(), saved("KEY_BEST_SCORE").asInt());
    // The launch in the rehearsal went to another folder and is not counted here.
    EXPECT_EQ(saved("KEY_NUM_LAUNCHES"), Value(1));
}

TEST_F(ProgramTest, TheDebugBuildRunsAndEndsCleanlyAndASecondCopyIsRefused) {
    running.emplace(display.command(program("flitwen-debug")));
    // The main menu fills a new player's stock as it comes up.
    waitFor("the main menu", [this] { return !saved("KEY_CUR_DOUBLE_COIN").isNull(); });

    // Both copies are given the same data folder, and the first is known to be up because its save
    // has been written.
    Process second(display.command(program("flitwen")));
    EXPECT_EQ(second.wait(), EXIT_FAILURE);
    EXPECT_THAT(second.output(), HasSubstr("already running"));

    running->terminate();
    // A status of 0 means that the program handled SIGTERM and left by itself; killed by it, it
    // would give 128 + 15 = 143.
    EXPECT_EQ(running->wait(), 0) << running->output();
    EXPECT_THAT(running->output(), HasSubstr("[Lifecycle::onExiting]"));
    EXPECT_THAT(running->output(), testing::Not(HasSubstr("[Host::guard]")));
    EXPECT_EQ(saved("KEY_NUM_LAUNCHES"), Value(1));
}

TEST_F(ProgramTest, AnInstalledGameRunsFromItsPrefixBesideItsServer) {
    const std::string prefix = folder / "prefix";
    Process install({"cmake", "--install", buildPath(""), "--prefix", prefix});
    ASSERT_EQ(install.wait(), 0) << install.output();
    EXPECT_THAT(platform::Files::readText(prefix + "/share/applications/flitwen.desktop"),
                HasSubstr(prefix + "/bin/flitwen-play"));
    // The face of the letters that the game's own lack, with its licence.
    for (const char* file : {"unifont_jp.otf", "unifont_jp.copyright"}) {
        EXPECT_TRUE(platform::Files::exists(prefix + "/share/flitwen/fonts/" + file)) << file;
    }

    rehearse();
    // The LocalServer is a temporary that is destroyed at the end of this statement, so only its
    // address is kept, for the installed game to use.
    const ServerSettings freePort(LocalServer().url());
    Process::Command command = program("flitwen-play");
    command.front() = prefix + "/bin/flitwen-play";
    command.back() = freePort.file();
    running.emplace(display.command(command));
    waitFor("the server", [this] { return platform::Files::exists(folder / "server/scores.db"); });
    leaveFromTheMenu();
    EXPECT_EQ(saved("KEY_NUM_LAUNCHES"), Value(1));
}

TEST_F(ProgramTest, WithoutADisplayItSaysSo) {
    Process::Command command = program("flitwen");
    // An empty environment has neither DISPLAY nor WAYLAND_DISPLAY. The runtime folder is the
    // test's own, so a Wayland socket of the desktop that runs the tests is not found there
    // either.
    command.insert(command.begin(), {"env", "-i", "XDG_RUNTIME_DIR=" + folder.path()});
    Process alone(command);
    EXPECT_EQ(alone.wait(), EXIT_FAILURE);
    EXPECT_THAT(alone.output(), HasSubstr("needs a display"));
}

}  // namespace
}  // namespace test
