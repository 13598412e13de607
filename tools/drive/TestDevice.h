#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "drive/App.h"
#include "drive/DeviceOptions.h"
#include "drive/Node.h"
#include "platform/host/Host.h"
#include "platform/host/Journal.h"

namespace drive {

// The device was asked for something that cannot be done.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An app on the real renderer, without a display or a sound card, on a clock that moves only with
// `step`. A process can have any number of devices, one after another. Positions are device pixels.
// A platform::FatalError of the app comes out of the call that caused it.
class TestDevice : public virtual platform::Trackable {
public:
    using Event = platform::Journal::Entry;

    static constexpr double FRAME_SECONDS = 1.0 / 60;

    // Launches the app, which must outlive the device.
    TestDevice(App& appToRun, const DeviceOptions& options);

    // Draws only the last frame.
    void step(int frames = 1, double seconds = FRAME_SECONDS);
    // One frame without its picture, which is most of a frame's cost: for loops that watch each.
    void stepUndrawn(double seconds = FRAME_SECONDS);
    // Delivers the replies to the requests in flight, and to those that they lead to. False when
    // some were still unanswered after five real seconds.
    bool settle();

    void down(platform::Point at);
    void move(platform::Point at);
    void up(platform::Point at);
    // Down and up at the node's centre. Throws CommandError when there is no such node.
    void tap(std::string_view path);
    void key(int keyCode);
    // As the window's text input delivers it: into the input field in focus, or, while keys type
    // characters, as keys. Throws CommandError when it can go to neither.
    void type(std::string_view text);

    void deactivate() { host.deactivate(); }
    void activate() { host.activate(); }
    // As when the window is closed.
    void close() { host.close(); }
    void setCollisions(bool on) { app.setCollisions(on); }

    // Both display lists.
    platform::BitmapData shot() { return host.compositor().capture(); }
    // Writes a PNG.
    void shot(const std::string& path);

    std::vector<Node> tree() const { return visibleNodes(app); }
    // The visible node of that path, or else the topmost whose path ends with "/" and it.
    std::optional<Node> find(std::string_view path) const;
    // Like `find`, but throws CommandError when there is none.
    Node node(std::string_view path) const;

    // Of the last frame drawn.
    int drawCalls() { return host.window().renderer().drawCalls(); }
    platform::Value state();
    // What left the app since the last call, oldest first.
    std::vector<Event> events();

private:
    void record(const Event& event);
    void noteExitRequest();

    App& app;
    std::vector<Event> recorded;
    platform::Host host;
};

}  // namespace drive
