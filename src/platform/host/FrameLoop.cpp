/*
 * Takes the game's process from its command line to an exit status. runHost reads the options, and
 * run builds a Host, launches the app, then alternates between waiting for a frame and updating
 * and drawing it. While it waits, FrameLoop hands window events to the host; the length of a frame
 * comes from the pacer, not straight from the clock.
 */
#include "platform/host/FrameLoop.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"
#include "platform/host/Host.h"
#include "platform/host/WindowEvents.h"

namespace platform {
namespace {

constexpr const char* DESCRIPTION = "Flitwen: tap left or right to make a small bird climb.";
constexpr const char* CONTROLS =
    "The window stands in for a phone. The mouse is the finger, Escape is the back key, losing\n"
    "the focus puts the game in the background, and closing the window exits. By default the\n"
    "window is the largest 2:3 one that suits the desktop, the language is yours, and the data\n"
    "folder is flitwen in the XDG data folder.";

int run(const HostOptions& options, const Delegate<void()>& launch) {
    // Built outside the try block, so that the window still exists when the catch clause shows an
    // error in it. If building it throws, runHost can only log the error.
    Host host(options);
    try {
        host.launch(launch);
        host.draw();
        host.window().loadIcon(Files::applicationPath("icon.png"));
        // The pacer starts counting here, so the time spent on launching and on the first drawing
        // does not make the first frame late.
        FrameLoop loop(host);
        while (const std::optional<double> seconds = loop.awaitFrame()) {
            host.update(*seconds);
            host.draw();
        }
        host.close();
    } catch (const FatalError& error) {
        logError(error.what());
        host.window().showError(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

FrameLoop::FrameLoop(Host& hostToServe) : host(hostToServe), pacer(Clock::i().seconds()) {}

std::optional<double> FrameLoop::awaitFrame() {
    const Application& application = Application::i();
    const Clock& clock = Clock::i();
    // An event may change the frame rate, so the time left is taken anew after each wait.
    const auto timeLeft = [&] { return pacer.timeLeft(clock.seconds(), application.frameRate); };
    while (!application.exitRequested) {
        deliverWindowEvents(host, timeLeft());
        // The wait may end early, or an event may have asked to exit, so both are checked again
        // before a frame begins.
        if (application.exitRequested || timeLeft() > 0) continue;
        return pacer.beginFrame(clock.seconds(), application.frameRate);
    }
    return std::nullopt;
}

int runHost(int argc, const char* const* argv, bool debugBuild, const Delegate<void()>& launch) {
    HostOptions options;
    options.debugBuild = options.verbose = debugBuild;
    CLI::App commandLine(DESCRIPTION);
    commandLine.footer(CONTROLS);
    if (const std::optional<int> status = options.parse(commandLine, argc, argv)) return *status;
    try {
        return run(options, launch);
    } catch (const std::exception& error) {
        logError(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace platform
