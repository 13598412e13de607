/*
 * Runs the driver in-process on a small made-up scene: commands go in as lines of text, and
 * answers come back as one line of JSON each. The tests pick answers by their index, which is the
 * index of the command, so adding a command shifts those after it. Side effects are read from the
 * app object, the log and the pictures that the driver writes. The contact sheet is also tested on
 * its own, without a driver.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "drive/App.h"
#include "drive/ContactSheet.h"
#include "drive/Driver.h"
#include "platform/base/Random.h"
#include "platform/base/RunScoped.h"
#include "platform/classic/Stage.h"
#include "platform/classic/TextField.h"
#include "platform/codec/Json.h"
#include "platform/codec/Picture.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"
#include "platform/host/Journal.h"
#include "support/TestHost.h"

namespace drive {
namespace {

using platform::Application;
using platform::Value;
using platform::Json::parse;

// A menu with a button, a label and a hidden part, under a classic input field.
struct Scene {
    Scene() {
        engine.start();
        const auto input = classic::Stage::i().emplaceChild<classic::TextField>();
        input->setName("input");
        input->setSize(40, 10);
        input->editable = true;
    }

    // The scale of 2 and the engine's view at 0, 20 decide the screen positions in the tests: the
    // button at 1, 2 lands on 0 + 2, 20 + 4 and covers 16 x 8.
    static gpu::DisplayObjectPtr makeRoot() {
        auto root = std::make_shared<gpu::Sprite>();
        root->setScale(2);
        const auto menu = root->emplaceChild<gpu::Sprite>()->emplaceChild<gpu::Sprite>();
        menu->setName("menu");
        menu->setAlpha(0.5);

        auto pixels = std::make_shared<platform::BitmapData>(8, 4, false, 0xFF0000);
        pixels->className = "red";
        const auto button = menu->emplaceChild<gpu::Image>(gpu::Texture::fromBitmapData(pixels));
        button->setName("button");
        button->setPosition(1, 2);
        button->onTouch().add([](gpu::TouchEvent& event) {
            // A tap thus leaves two traces, a url when the finger goes down and an error when it
            // lifts, which lets a test check their order.
            if (event.touch.phase == gpu::TouchPhase::ended) throw std::runtime_error("let go");
            platform::Journal::i().record("url", "url", "https://example.com/");
        });
        // The hidden part still takes index 1 among the children, which is why the label after it
        // is listed as menu/2.
        menu->emplaceChild<gpu::Quad>(1, 1)->setVisible(false);
        menu->emplaceChild<gpu::TextField>(10, 1, "Hi")->setTouchable(false);
        return root;
    }

    gpu::Engine engine{&Scene::makeRoot, {0, 20, 40, 40}};
};

// The fixture keeps this object across runs, so the collisions setting and the exit count carry
// over from one run to the next within a test.
class SceneApp : public App {
public:
    void launch() override {
        platform::runScoped<Scene>();
        Application::i().onDeactivate.add([] { throw platform::FatalError("cannot go on"); });
        Application::i().onExiting.add([this] { ++exits; });
    }
    Value::Object state() const override {
        return {{"calendar", platform::Clock::i().calendarMillis()},
                {"luck", platform::Random::i().next()},
                {"collisions", collisions}};
    }
    void setCollisions(bool on) override { collisions = on; }
    std::optional<std::string> textOf(const gpu::DisplayObject&) const override { return {}; }

    bool collisions = true;
    int exits = 0;
};

class DriverTest : public testing::Test {
protected:
    // The arguments of a test are placed after the common ones. The pointers into the options stay
    // valid because the strings are not touched during the call.
    std::vector<Value> run(const std::string& commands, std::vector<const char*> argv = {}) {
        argv.insert(argv.begin(),
                    {"flitwen-drive", "--screen", "40x60", "--data", options.dataFolder.c_str(),
                     "--app", options.applicationFolder.c_str()});
        std::istringstream input(commands);
        std::stringstream output;
        status = runDriver(app, static_cast<int>(argv.size()), argv.data(), input, output);
        std::vector<Value> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(parse(line));
        return answers;
    }

    test::TempFolder folder;
    // Built from the folder, which therefore has to be declared first.
    platform::HostOptions options = test::bareHostOptions(folder);
    test::LogCapture log;
    SceneApp app;
    int status = -1;
};

TEST_F(DriverTest, ListsTheVisibleNodesOfBothLists) {
    const auto answers = run("step 1\ntap input\ntype two words\ntree");
    // The menu's box spans its visible children: 10 x 6 units from the label's top to the button's
    // bottom, doubled to 20 x 12. The button reports the menu's alpha of 0.5, and the classic
    // field keeps its size unscaled.
    EXPECT_EQ(platform::Json::print(answers.at(3)), platform::Json::print(parse(R"({"nodes": [
        {"path": "menu", "rect": [0, 20, 20, 12], "alpha": 0.5, "touchable": true},
        {"path": "menu/button", "rect": [2, 24, 16, 8], "alpha": 0.5, "touchable": true,
         "picture": "red", "texels": [8, 4], "pixels": [2, 24, 16, 8], "smoothed": false},
        {"path": "menu/2", "rect": [0, 20, 20, 2], "alpha": 0.5, "touchable": false, "text": "Hi"},
        {"path": "classic/input", "rect": [0, 0, 40, 10], "alpha": 1, "touchable": true,
         "text": "two words"}]})")));
}

TEST_F(DriverTest, RecordsWhatLeavesTheAppOnceAndInOrder) {
    const auto answers = run("step 1\nkey 0x1000016\ntap button\nevents\nevents");
    EXPECT_EQ(answers.at(3), parse(R"({"events": [{"kind": "exit"},
        {"kind": "url", "url": "https://example.com/"}, {"kind": "error", "message": "let go"}]})"));
    // Reading the events empties the list, so a second reading finds nothing. The exception from
    // the touch handler has become an event and did not end the run.
    EXPECT_EQ(answers.at(4), parse(R"({"events": []})"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(app.exits, 1);
}

TEST_F(DriverTest, TheSameOptionsGiveTheSameRun) {
    const std::string commands = "step 4 0.25\ncollisions off\nstate";
    const Value first = run(commands, {"--now", "5000"}).at(2);
    // Four steps of 0.25 seconds add 1000 milliseconds to the 5000 given.
    EXPECT_EQ(first["calendar"], Value(6000));
    EXPECT_EQ(first["collisions"], Value(false));
    EXPECT_GT(first["drawCalls"].asInt(), 0);
    EXPECT_EQ(run(commands, {"--now", "5000"}).at(2), first);
    EXPECT_NE(run(commands, {"--seed", "2"}).at(2)["luck"], first["luck"]);
}

TEST_F(DriverTest, WritesTheScreen) {
    run("step 1\nshot " + folder / "a shot.png");
    const auto shot = platform::Picture::decode(platform::Files::read(folder / "a shot.png"));
    EXPECT_EQ(shot->rect(), (platform::Rect{0, 0, 40, 60}));
    // This is the middle of the button, where red at half alpha over black gives 0x80.
    EXPECT_EQ(shot->getPixel32(10, 28), 0xFF800000);
}

TEST_F(DriverTest, LaysShotsOutInAGridShrunkToFit) {
    const std::string shot = folder / "shot.png";
    const std::string sheet = folder / "sheet.png";
    const auto answers =
        run(platform::concat("step 1\nshot ", shot, "\nsheet ", sheet, " 2 20 ", shot, ' ', shot,
                             ' ', shot, "\nsheet ", sheet, " 2 20\nsheet ", sheet, " 0 20 ", shot));
    // A shot of 40 x 60 shrinks to 20 x 30, so the sheet is 4 + 2 * 24 wide and 4 + 2 * 34 high.
    // The two refused commands named the same file, and the sheet read here must still be the
    // first one.
    const auto picture = platform::Picture::decode(platform::Files::read(sheet));
    // Two rows of cells 20 x 30, with a 4-pixel line around each.
    EXPECT_EQ(picture->rect(), (platform::Rect{0, 0, 52, 72}));
    // The middle of the button, halved, in the first and the third cell; the fourth is empty.
    EXPECT_EQ(picture->getPixel32(4 + 5, 4 + 14), 0xFF800000);
    EXPECT_EQ(picture->getPixel32(4 + 5, 38 + 14), 0xFF800000);
    EXPECT_EQ(picture->getPixel32(28 + 5, 38 + 14), picture->getPixel32(0, 0));
    EXPECT_NE(answers.at(3)["error"].asText(), "") << "no shots";
    EXPECT_NE(answers.at(4)["error"].asText(), "") << "no columns";
}

TEST(ContactSheet, NarrowsItsCellsRatherThanPassTheLargestPicture) {
    // A row of three at full width would be 9,016 pixels wide.
    const auto shot = std::make_shared<platform::BitmapData>(3000, 20, false, 0xFF800000);
    const std::vector<platform::BitmapDataPtr> shots(3, shot);
    const auto sheet = contactSheet(shots, 3, 3000);
    // Halved, in cells of 1500 x 10.
    EXPECT_EQ(sheet->rect(), (platform::Rect{0, 0, 4 + 3 * 1504, 18}));
    // The last pixel of the third cell, in its bottom row; the next one to the right already
    // belongs to the line.
    EXPECT_EQ(sheet->getPixel32(4 + 2 * 1504 + 1499, 13), 0xFF800000);
    EXPECT_EQ(sheet->getPixel32(4 + 2 * 1504 + 1500, 13), sheet->getPixel32(0, 0));
}

TEST_F(DriverTest, ABadCommandIsAnsweredWithAnErrorAndDoesNothing) {
    const auto answers = run(
        "\nfly\nstep\nstep -1\nstep 1.5\nstep 1 soon\nstep 1 1 1\nstep 1 1e300\ndown 1\nkey "
        "0x1000016 now\n"
        "tap utton\ntype nowhere\ncollisions maybe\nshot /dev/null/x.png\ntree now\nstate\nevents");
    // The blank first line is answered too, which makes fifteen errors before the state and the
    // events. These last two show that no refused command drew a frame or pressed the key.
    ASSERT_EQ(answers.size(), 17u);
    for (size_t i = 0; i < 15; ++i) EXPECT_NE(answers[i]["error"].asText(), "") << i;
    EXPECT_EQ(answers[15]["drawCalls"], Value(0));
    EXPECT_THAT(answers[16]["events"].elements(), testing::IsEmpty());
}

TEST_F(DriverTest, AFatalErrorEndsTheDriver) {
    // Only the first step is answered: the handler throws during the deactivation, and the step
    // after it is never run.
    EXPECT_EQ(run("step 1\ndeactivate\nstep 1").size(), 1u);
    EXPECT_NE(status, 0);
    EXPECT_TRUE(log.contains("cannot go on"));

    run("step 1", {"--now", "nan"});
    EXPECT_TRUE(log.contains("--now"));

    options.dataFolder.clear();
    run("step 1");
    EXPECT_NE(status, 0);
    EXPECT_TRUE(log.contains("--data"));
}

}  // namespace
}  // namespace drive
