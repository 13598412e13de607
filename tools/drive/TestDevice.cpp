/*
 * Plays the part of a window's event loop: steps advance the virtual clock and update the host,
 * and input calls go straight to the host. What leaves the app gathers in `recorded`, through the
 * journal and the application's exit flag, until `events` hands it over. Lookups by path walk the
 * display lists anew each time, so they see the present state.
 */
#include "drive/TestDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Random.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"
#include "platform/host/HttpRequest.h"

namespace drive {

using platform::concat;
using platform::Point;

namespace {

// Called while `host` is being initialized, so bad options throw before a host exists.
const DeviceOptions& checked(const DeviceOptions& options) {
    // A test must never touch the user's own save.
    if (options.dataFolder.empty()) throw platform::FatalError("--data is required");
    if (!std::isfinite(options.now)) throw platform::FatalError("--now must be a number");
    return options;
}

}  // namespace

TestDevice::TestDevice(App& appToRun, const DeviceOptions& options)
    : app(appToRun), host(checked(options)) {
    // The clock, the seed and the journal listener must be in place before the launch, or start-up
    // code would run on other time and randomness and its entries would be lost. `host` is the
    // last member, so it is destroyed first, while `recorded` still exists.
    platform::Clock::i().useVirtualTime(options.now);
    platform::Random::i().seed(options.seed);
    platform::Journal::i().onEntry.add({this, &TestDevice::record});
    host.launch([this] { app.launch(); });
}

void TestDevice::step(int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) stepUndrawn(seconds);
    // Zero frames neither advance the clock nor draw.
    if (frames > 0) host.draw();
}

void TestDevice::stepUndrawn(double seconds) {
    // The clock moves first, so that code run by the update reads the new time.
    platform::Clock::i().advance(seconds);
    host.update(seconds);
    noteExitRequest();
}

bool TestDevice::settle() {
    bool settled = false;
    host.guard([&] { settled = platform::HttpRequest::settle(); });
    return settled;
}

void TestDevice::down(Point at) {
    host.pointerDown(at);
    noteExitRequest();
}

void TestDevice::move(Point at) {
    host.pointerMove(at);
}

void TestDevice::up(Point at) {
    host.pointerUp(at);
    noteExitRequest();
}

void TestDevice::tap(std::string_view path) {
    // Taken once, so the release lands on the same point even if the press moves or removes the
    // node.
    const Point centre = node(path).rect.center();
    down(centre);
    up(centre);
}

void TestDevice::key(int keyCode) {
    host.keyDown(keyCode);
    noteExitRequest();
}

void TestDevice::type(std::string_view text) {
    if (!platform::Host::takesCharactersAsKeys() && !classic::Stage::i().input.focus()) {
        throw CommandError("no input field has the focus, and no keys type characters");
    }
    host.textInput(text);
}

void TestDevice::shot(const std::string& path) {
    platform::Files::write(path, platform::Picture::encodePng(shot()));
}

// An exact path wins over an ending, and the reverse search gives the topmost match. Thanks to the
// slash, "play" finds "menu/play" but not "menu/replay".
std::optional<Node> TestDevice::find(std::string_view path) const {
    const std::string ending = concat('/', path);
    const std::vector<Node> nodes = tree();
    auto found = std::find_if(nodes.rbegin(), nodes.rend(),
                              [&](const Node& each) { return each.path == path; });
    if (found == nodes.rend()) {
        found = std::find_if(nodes.rbegin(), nodes.rend(),
                             [&](const Node& each) { return each.path.ends_with(ending); });
    }
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

Node TestDevice::node(std::string_view path) const {
    std::optional<Node> found = find(path);
    if (!found) throw CommandError(concat("no visible node ", path));
    return std::move(*found);
}

platform::Value TestDevice::state() {
    platform::Value::Object members = app.state();
    members["drawCalls"] = drawCalls();
    return members;
}

std::vector<TestDevice::Event> TestDevice::events() {
    // Catches a request raised during calls that do not check for one, such as `move` or `type`.
    noteExitRequest();
    return std::exchange(recorded, {});
}

void TestDevice::record(const Event& event) {
    recorded.push_back(event);
}

// The app's own wish to exit is only recorded.
void TestDevice::noteExitRequest() {
    // Clears the flag as it reads it, so one request gives one event.
    if (std::exchange(platform::Application::i().exitRequested, false)) record({"exit", {}});
}

}  // namespace drive
