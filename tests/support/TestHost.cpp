/*
 * Sets up an offscreen host in a temporary folder and starts a GPU engine on it. The folder, host
 * and engine are members in that order, since each needs the one before.
 */
#include "support/TestHost.h"

#include "platform/host/Files.h"

namespace test {
namespace {

platform::HostOptions optionsFor(const TempFolder& folder, platform::ScreenSize screen) {
    platform::HostOptions options = bareHostOptions(folder);
    options.screen = screen;
    return options;
}

}  // namespace

platform::HostOptions bareHostOptions(const TempFolder& folder) {
    platform::HostOptions options;
    options.screen = {64, 96};
    options.offscreen = true;
    options.dataFolder = folder / "data";
    options.applicationFolder = folder / "app";
    // An empty settings file stands for an application without settings of its own.
    platform::Files::write(folder / "app/settings.toml", {});
    return options;
}

TestHost::TestHost(platform::ScreenSize screen, std::optional<platform::Rect> viewPort)
    : host(optionsFor(folder, screen)),
      engine({}, viewPort.value_or(platform::Rect{0, 0, 1.0 * screen.width, 1.0 * screen.height})) {
    engine.start();
}

int TestHost::drawCalls() {
    host.draw();
    return host.window().renderer().drawCalls();
}

}  // namespace test
