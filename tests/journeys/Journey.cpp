/*
 * Drives the game frame by frame for the tests: it presets a save, launches, flies, falls, waits
 * and reads back what the game did. `folder` and `options` outlive each device, so a relaunch
 * finds the same data, while `device` stays empty until `launch` fills it. Frames go through
 * `stepFrame`, which a subclass may replace. Waits are bounded and throw when they run out, so a
 * stuck game ends its test.
 */
#include "Journey.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/G.h"
#include "app/KiipHandlerBase.h"
#include "fw/play/StateGameGpu.h"
#include "platform/base/RunScoped.h"
#include "platform/codec/Json.h"
#include "platform/host/Device.h"
#include "platform/host/Settings.h"
#include "servers/ScriptedServer.h"
#include "support/Paths.h"

namespace test {
namespace {

// The longest fade of a screen, the game-over screen's 0.35 s, and a frame to spare.
constexpr int SCREEN_FADE_FRAMES = 22;
constexpr int FRAMES_PER_FLAP = 10;
constexpr int MAX_FLAPS_PER_LINE = 20;
constexpr int MAX_BLIND_FRAMES = 3000;
constexpr int MAX_FALL_FRAMES = 300;
constexpr int GAME_OVER_ENTRY_FRAMES = 240;

// Adds a failure without stopping the test, so later errors of the same run are listed too.
void failOnError(const platform::Journal::Entry& entry) {
    if (entry.kind == "error") ADD_FAILURE() << platform::Json::print(entry.fields);
}

void reachSaveWithoutDevice(const TempFolder& dataFolder) {
    platform::Device::i().storageFolder = dataFolder / "storage";
    platform::Settings::i().loadFile(sourcePath("assets/settings.toml"));
}

}  // namespace

Journey::Journey() : offline(DEAD_SERVER_URL) {
    options.dataFolder = folder.path();
    options.settingsFile = offline.file();
}

// Closes and drops a running device before reading, so the edit starts from what that game left.
// Afterwards `device` is empty until the next launch.
void Journey::presetSave(const std::function<void(flitwen::Disk&)>& edit) {
    if (device) device->close();
    device.reset();
    reachSaveWithoutDevice(folder);
    flitwen::Disk disk;
    disk.load();
    edit(disk);
    disk.save();
    // The edit touched the platform's singletons without a device; that run ends here, before
    // `launch` begins the game's own.
    platform::endRun();
}

// Loads the file through a second `Disk`, so a change that the game holds only in memory does not
// show.
platform::Value Journey::saveOnDisk() {
    if (!device) reachSaveWithoutDevice(folder);
    flitwen::Disk disk;
    disk.load();
    return disk.dict;
}

std::string Journey::useOwnAppFolder() {
    options.applicationFolder = folder / "app";
    // An earlier copy goes first, so damage done to it cannot reach the next launch.
    std::filesystem::remove_all(options.applicationFolder);
    std::filesystem::copy(buildPath("app"), options.applicationFolder,
                          std::filesystem::copy_options::recursive);
    return options.applicationFolder;
}

void Journey::launch() {
    if (device) device->close();
    device.emplace(game, options);
    platform::Journal::i().onEntry.add(&failOnError);
}

void Journey::launchToMenu() {
    launch();
    stepUntilShown("stateMainGpu");
    stepUntilGone("launch");
    stepUntil([this] { return device->node("stateMainGpu/btnStart").touchable; },
              "the menu never took touches", SCREEN_FADE_FRAMES);
}

void Journey::launchToGame() {
    presetSave([](flitwen::Disk& disk) {
        // A name that the test has preset stays.
        if (!disk.playerName()) disk.setPlayerName("ROBIN");
    });
    launchToMenu();
    startGame();
}

void Journey::startGame() {
    tapAndWait("stateMainGpu/btnStart");
}

void Journey::flyTo(int rawScore) {
    const flitwen::StateGameGpu& play = *flitwen::G::i().stateGameGpu;
    // Nothing may end the climb early. The score is looked at only between flaps, so the bird can
    // end above `rawScore`; read the score back instead of assuming it.
    device->setCollisions(false);
    // The first flap starts the game, so there is one even on the way to nothing.
    for (int flaps = 0; flaps == 0 || play.score.raw() < rawScore; ++flaps) {
        // For 15 lines the limit is 300, so the 302nd flap is refused.
        if (flaps > MAX_FLAPS_PER_LINE * rawScore) throw drive::CommandError("no way up");
        device->key(flaps % 2 == 0 ? platform::KeyCode::RIGHT : platform::KeyCode::LEFT);
        run(FRAMES_PER_FLAP);
    }
    device->setCollisions(true);
}

bool Journey::flyIntoAMonster() {
    const flitwen::StateGameGpu& play = *flitwen::G::i().stateGameGpu;
    for (int frame = 0; frame < MAX_BLIND_FRAMES && !play.isGameOver; ++frame) {
        if (frame % 10 == 0) {
            // Two flaps to the right at frames 0 and 10, two to the left at 20 and 30, then over
            // again.
            device->key(frame % 40 < 20 ? platform::KeyCode::RIGHT : platform::KeyCode::LEFT);
        }
        run(1);
    }
    return play.isGameOver;
}

void Journey::fall() {
    device->setCollisions(false);
    stepUntil([] { return flitwen::G::i().stateGameGpu->isGameOver; }, "the game never ended",
              MAX_FALL_FRAMES);
    device->setCollisions(true);
}

void Journey::playGame(int rawScore) {
    flyTo(rawScore);
    fall();
    run(GAME_OVER_ENTRY_FRAMES);
}

void Journey::run(int frames) {
    for (int frame = 0; frame < frames; ++frame) stepFrame();
}

void Journey::pass(double seconds) {
    // Rounds, because a quotient a hair under 6 would otherwise be cut to 5 frames.
    run(static_cast<int>(std::lround(seconds / drive::TestDevice::FRAME_SECONDS)));
}

void Journey::tapAndWait(std::string_view path) {
    device->tap(path);
    run(SCREEN_FADE_FRAMES);
}

bool Journey::isSounding(std::string_view soundId) {
    const platform::Value state = device->state();
    return std::ranges::count(state["sounds"].elements(), platform::Value(soundId)) > 0;
}

std::vector<std::string> Journey::takeReports() {
    std::vector<std::string> reports;
    for (const drive::TestDevice::Event& event : device->events()) {
        const platform::Value fields = event.fields;
        if (event.kind == "exit") reports.push_back(event.kind);
        if (event.kind == "url") reports.push_back(fields["url"].asText());
        if (event.kind != "analytics") continue;
        // The reference stays good because nothing is added to `reports` until the parameters are
        // appended.
        std::string& report = reports.emplace_back(fields["name"].asText());
        for (const auto& [name, value] : fields["params"].members()) {
            report += " " + value.asText(platform::Json::print(value));
        }
    }
    return reports;
}

const std::vector<std::string>& Journey::recordMoments() {
    struct Recorder : flitwen::KiipHandlerBase {
        void saveMoment(std::string_view id, int) override { moments.emplace_back(id); }
        std::vector<std::string> moments;
    };
    // The running game's handler is replaced, so call this after the launch. The list lives inside
    // the new handler and is gone once that is replaced or destroyed.
    auto& handler = flitwen::G::i().kiipHandler = std::make_unique<Recorder>();
    return static_cast<Recorder&>(*handler).moments;
}

void Journey::stepUntilShown(std::string_view path, int maxFrames) {
    stepUntil([&] { return isShown(path); }, platform::concat(path, " never showed"), maxFrames);
}

void Journey::stepUntilGone(std::string_view path, int maxFrames) {
    stepUntil([&] { return !isShown(path); }, platform::concat(path, " stayed"), maxFrames);
}

void Journey::stepUntil(const std::function<bool()>& done, std::string_view complaint,
                        int maxFrames) {
    // The condition is tested before each step: one that already holds costs no frame, and one
    // that comes true on the last allowed frame still counts.
    for (int frames = 0; !done(); ++frames) {
        if (frames == maxFrames) throw drive::CommandError(std::string(complaint));
        stepFrame();
    }
}

}  // namespace test
