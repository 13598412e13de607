/*
 * Tests the host at three levels: events and updates fed straight to a test device, plain
 * arithmetic on times and desktop sizes, and whole runs of runHost with a command line. Listeners
 * are added through the same i() accessors that the launched code uses, and the order of what they
 * record is what gets compared. The frame loop tests judge a run by its exit code, its log and
 * what the launched code saw.
 */
#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/classic/Stage.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/FramePacer.h"
#include "platform/host/Settings.h"
#include "support/TestHost.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(HostTest, InputGoesToTheClassicListFirst) {
    test::TestHost device({40, 40});
    std::vector<std::string> heard;
    device.stage().onTouch().add([&] { heard.emplace_back("scene"); });
    Application::i().onKeyDown.add([&] { heard.emplace_back("app key"); });
    const auto cover = classic::Stage::i().emplaceChild<classic::Sprite>();
    cover->graphics.beginFill(0).drawRect(0, 0, 20, 40);
    cover->onMouseDown.add([&] { heard.emplace_back("cover"); });

    // The cover spans x from 0 to 20, so the press at 10 lands on it and does not reach the scene,
    // while the press at 30 misses it.
    device.host.pointerDown({10, 10});
    device.host.pointerUp({30, 10});
    device.host.pointerDown({30, 10});
    device.host.pointerUp({10, 10});
    device.host.keyDown('A');
    // Until this is set, keys pass the cover and reach the application, as A did. Now BACK stops
    // here, so the application neither hears it nor exits.
    cover->swallowsKeys = true;
    device.host.keyDown(KeyCode::BACK);

    EXPECT_THAT(heard, ElementsAre("cover", "scene", "scene", "app key"));
    EXPECT_FALSE(Application::i().exitRequested);
}

TEST(HostTest, TheBackKeyExitsUnlessItIsPrevented) {
    test::TestHost device({8, 8});
    Application::i().onKeyDown.add([](KeyEvent& event) { event.preventDefault(); });
    device.host.keyDown(KeyCode::BACK);
    EXPECT_FALSE(Application::i().exitRequested);

    Application::i().onKeyDown.clear();
    device.host.keyDown(KeyCode::BACKSPACE);
    EXPECT_FALSE(Application::i().exitRequested);
    device.host.keyDown(KeyCode::BACK);
    EXPECT_TRUE(Application::i().exitRequested);
}

TEST(HostTest, AFrameSurvivesEveryExceptionButAFatalOne) {
    test::TestHost device({8, 8});
    const test::LogCapture log;
    int frames = 0;
    Application::i().onPoll.add([] { throw std::runtime_error("bad reply"); });
    Application::i().onEnterFrame.add([&] {
        // The count reaches 3 on the third update, which shows that these listeners run even in an
        // update whose poll has thrown.
        if (++frames == 3) throw FatalError("no packs");
    });
    device.host.update(0);
    device.host.update(0);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("bad reply"), HasSubstr("bad reply")));
    EXPECT_THROW(device.host.update(0), FatalError);
}

TEST(FramePacerTest, KeepsTheRateDespiteJitterAndSkipsAStall) {
    FramePacer pacer(0);
    for (int frame = 1; frame <= 60; ++frame) {
        // Each call comes 3 ms behind the grid of sixtieths, yet the step is exactly 1/60: so
        // small a delay is not passed on.
        EXPECT_EQ(pacer.beginFrame(frame / 60.0 + 0.003, 60), 1.0 / 60);
    }
    // The schedule stands at 1.0 and not at 1.003, so the next frame is due at 1 + 1/60, or at 1.5
    // for a rate of 2.
    EXPECT_NEAR(pacer.timeLeft(1, 60), 1.0 / 60, 1e-9);
    EXPECT_NEAR(pacer.timeLeft(1, 2), 0.5, 1e-9);

    // From 1.0 to 1.1 is six frames, which come as one step of 0.1. The gap of almost an hour is
    // cut to under 0.3 and the schedule starts again from 3600, so no burst of frames follows.
    EXPECT_NEAR(pacer.beginFrame(1.1, 60), 0.1, 1e-9);
    EXPECT_LT(pacer.beginFrame(3600, 60), 0.3);
    EXPECT_NEAR(pacer.timeLeft(3600, 60), 1.0 / 60, 1e-9);
}

TEST(WindowTest, TheDefaultSizeSuitsTheDesktop) {
    // Each result is 320 by 480 times a factor: 2, 2, 4, 1.5 and 1. A factor of 3 would take the
    // full height of the 1440 desktop and is not chosen; a desktop of no size gets the factor 1.
    EXPECT_EQ(Window::sizeFor({1920, 1080}), (ScreenSize{640, 960}));
    EXPECT_EQ(Window::sizeFor({2560, 1440}), (ScreenSize{640, 960}));
    EXPECT_EQ(Window::sizeFor({3840, 2160}), (ScreenSize{1280, 1920}));
    EXPECT_EQ(Window::sizeFor({1366, 768}), (ScreenSize{480, 720}));
    EXPECT_EQ(Window::sizeFor({0, 0}), (ScreenSize{320, 480}));
}

// Runs the real frame loop, on SDL's offscreen display.
class FrameLoopTest : public testing::Test {
protected:
    // SDL reads the variable when its video starts, so it has to be set before run is called. It
    // belongs to the whole process, so the destructor removes it for the tests that follow.
    FrameLoopTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~FrameLoopTest() override { unsetenv("SDL_VIDEODRIVER"); }

    int run(std::vector<std::string> more, const Delegate<void()>& launch = {}) {
        // The common arguments go in before any pointer is taken, since inserting moves the
        // strings that argv points into.
        more.insert(more.begin(),
                    {"flitwen", "--data", options.dataFolder, "--app", options.applicationFolder});
        std::vector<const char*> argv;
        for (const std::string& argument : more) argv.push_back(argument.c_str());
        return runHost(static_cast<int>(argv.size()), argv.data(), false, launch);
    }

    test::TempFolder folder;
    // Built from folder, which therefore has to be declared first.
    HostOptions options = test::bareHostOptions(folder);
    test::LogCapture log;
};

TEST_F(FrameLoopTest, BecomesTheDeviceOfItsOptionsAndRunsUntilTheAppExits) {
    Files::write(folder / "mine.toml", asBytes("greeting = 'hello'"));
    std::vector<std::string> seen;
    const auto launch = [&] {
        const Device& device = Device::i();
        seen.push_back(concat(device.screenWidth, 'x', device.screenHeight, ' ', device.localeTag,
                              ' ', device.os, ' ', Settings::i().text("greeting"), ' ',
                              Files::isFolder(device.storageFolder)));
        Application::i().onEnterFrame.add([&] {
            seen.emplace_back("frame");
            // The line from launch is the first entry, so the second frame makes three and asks to
            // exit. No third frame follows, and onExiting comes last.
            if (seen.size() == 3) Application::i().exit();
        });
        Application::i().onExiting.add([&] { seen.emplace_back("exiting"); });
    };

    EXPECT_EQ(run({"--screen", "30x50", "--locale", "ko-KR", "--host", "mac", "--settings",
                   folder / "mine.toml"},
                  launch),
              0);
    EXPECT_THAT(seen, ElementsAre("30x50 ko-KR Mac OS hello true", "frame", "frame", "exiting"));
}

TEST_F(FrameLoopTest, RefusesToStartWithOneLineThatNamesTheProblem) {
    Files::write(folder / "bad.toml", asBytes("\nkey = = 1"));
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--screen", "640"}, "--screen"},
        {{"--screen", "0x10"}, "--screen"},
        {{"--screen", "10x10y"}, "--screen"},
        {{"--host", "toaster"}, "toaster"},
        {{"--fly"}, "--fly"},
        {{"--settings", folder / "bad.toml"}, "bad.toml:2"},
    };
    for (const auto& [arguments, problem] : cases) {
        EXPECT_NE(run(arguments), 0);
        // Taking the lines out leaves an empty log for the next case, so the single matcher means
        // exactly one line for each refused start.
        EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre(HasSubstr(problem)));
    }

    // The test holds the lock itself until its scope ends, so the run finds its data folder in
    // use.
    const DataFolderLock firstCopy(options.dataFolder);
    EXPECT_NE(run({}), 0);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("already running")));
}

}  // namespace
}  // namespace platform
