/*
 * Sets the platform up for one run and passes frames, input and lifecycle events to the app. Setup
 * fills in the device and the settings before the window opens. After launch, what comes in runs
 * inside guard, which logs and journals an ordinary exception and lets a FatalError through.
 * Pointer and key input is offered to the classic stage first, and only what that leaves goes on
 * to the GPU engine or to the Application's events.
 */
#include "platform/host/Host.h"

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"
#include "platform/host/Journal.h"
#include "platform/host/Settings.h"

namespace platform {
namespace {

classic::StageInput& classicInput() {
    return classic::Stage::i().input;
}

// The game can be played without its folders, and says so itself when a save fails.
void tryToCreate(const std::string& folder) {
    try {
        Files::createFolder(folder);
    } catch (const FileError& error) {
        logError("[Host] ", error.what());
    }
}

}  // namespace

Host::Setup::Setup(const HostOptions& options) : wasVerbose(Log::verbose) {
    endRun();
    Device& device = Device::i();
    device.setHost(options.host);
    device.localeTag = options.locale;
    device.debugBuild = options.debugBuild;
    device.applicationFolder = options.applicationFolder;
    tryToCreate(device.storageFolder = options.dataFolder + "/storage");
    tryToCreate(device.documentsFolder = options.dataFolder + "/documents");
    lock.emplace(options.dataFolder);
    Settings::i().load(options.settingsFile);
    // Set last: if the lock or the settings throw, the constructor has not finished, so the
    // destructor will not run to put the old value back. A run can turn debug lines on but not
    // off.
    Log::verbose = wasVerbose || options.verbose;
}

Host::Setup::~Setup() {
    Log::verbose = wasVerbose;
}

Host::RunEnd::~RunEnd() {
    endRun();
}

// The order of the members matters. Setup comes first, so a taken folder or bad settings throw
// before a window opens. Destruction goes the other way, so RunEnd ends the run while the
// compositor, the window and the folder's lock are still there.
Host::Host(const HostOptions& options)
    : setup(options.withSystemDefaults()),
      window_(options.screen, options.offscreen),
      compositor_(window_) {
    Device::i().screenWidth = window_.size().width;
    Device::i().screenHeight = window_.size().height;
}

void Host::launch(const Delegate<void()>& entry) {
    try {
        entry();
    } catch (const std::exception& error) {
        throw FatalError(error.what());
    }
}

// Each stage has its own guard, so that one that keeps failing does not starve the others.
void Host::update(double seconds) {
    // HttpClient polls from this event, so finished replies reach the app before the frame's own
    // listeners run and the engine's time advances.
    guard([] { Application::i().onPoll.dispatch(); });
    guard([] { Application::i().onEnterFrame.dispatch(); });
    guard([seconds] {
        if (gpu::Engine* engine = gpu::Engine::current()) engine->advanceTime(seconds);
    });
}

void Host::draw() {
    guard({&compositor_, &Compositor::draw});
}

void Host::guard(const Delegate<void()>& action) {
    try {
        action();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        logError("[Host::guard] ", error.what());
        Journal::i().record("error", "message", error.what());
    }
}

void Host::pointerDown(Point at) {
    // Changed outside the guard, so that a listener that throws cannot leave it stale. It is set
    // even when the classic stage takes the press.
    pointerIsDown = true;
    guard([at] {
        if (!classicInput().pointerDown(at)) touch(gpu::TouchPhase::began, at);
    });
}

void Host::pointerMove(Point at) {
    guard([at, phase = pointerIsDown ? gpu::TouchPhase::moved : gpu::TouchPhase::hover] {
        if (!classicInput().pointerMove(at)) touch(phase, at);
    });
}

void Host::pointerUp(Point at) {
    pointerIsDown = false;
    guard([at] {
        if (!classicInput().pointerUp(at)) touch(gpu::TouchPhase::ended, at);
    });
}

void Host::touch(gpu::TouchPhase phase, Point at) {
    if (gpu::Engine* engine = gpu::Engine::current()) engine->touch(phase, at);
}

void Host::keyDown(int keyCode, char character) {
    guard([keyCode, character] {
        if (classicInput().keyDown(keyCode)) return;
        KeyEvent event{keyCode, character};
        Application::i().onKeyDown.dispatch(event);
        // The back key ends the app unless the classic stage took it or a listener set
        // defaultPrevented on this event.
        if (keyCode == KeyCode::BACK && !event.defaultPrevented) Application::i().exit();
    });
}

void Host::textInput(std::string_view typed) {
    if (!takesCharactersAsKeys()) {
        guard([typed] { classicInput().textInput(typed); });
        return;
    }
    // Each character goes through keyDown and so has its own guard: one that fails does not lose
    // the rest.
    for (const char character : typed) {
        if (const auto code = KeyCode::ofCharacter(character)) keyDown(*code, character);
    }
}

bool Host::takesCharactersAsKeys() {
    return Application::i().keysTypeCharacters && !classicInput().focus();
}

void Host::activate() {
    guard([] { Application::i().onActivate.dispatch(); });
}

void Host::deactivate() {
    guard([] { Application::i().onDeactivate.dispatch(); });
}

void Host::suspend() {
    guard([] { Application::i().onSuspend.dispatch(); });
}

// Only tells the app. The run itself ends later, in RunEnd's destructor.
void Host::close() {
    guard([] { Application::i().onExiting.dispatch(); });
}

}  // namespace platform
