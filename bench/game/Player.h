#pragma once

#include <optional>

#include "platform/classic/Overlay.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Host.h"

namespace gpu {
class RenderTarget;
}

namespace bench {

// Starts the game as its own program does, and plays it through the window's event queue, the same
// way each time. Throws when the game does not go along.
class Player {
public:
    // In real time, every frame waits for its moment and is drawn, and sound goes to the device.
    // In virtual time nothing waits, and only some frames are drawn.
    enum class Time { real, virtualised };

    Player(platform::HostOptions options, Time time);

    // Taps the start button before every frame, and gives how many passed until it answered.
    int enterGame();
    // A frame of steady climbing, without collisions.
    void fly();
    // The same up to that row, without waiting or drawing.
    void skipToRow(int row);
    // Flies into a monster or falls, and stays until the results have been counted up.
    void loseGame();
    void restartGame();
    void deactivate();

    // A frame is these three; `fly` is `steer` and a frame.
    void frame();
    void awaitFrame();
    void update() { host.update(frameSeconds); }
    void draw();
    // Taps if it is time to, and tells whether it did.
    bool steer();
    bool lastTapWasLeft() const { return left; }
    // A frame that does not wait and is not drawn.
    void skipFrame();

    // Does what `draw` does, but sends the scene somewhere other than the window.
    void paint(gpu::RenderTarget& target);
    int drawCalls() { return host.window().renderer().drawCalls(); }

private:
    void run(int frames);

    platform::Host host;
    // None in virtual time.
    std::optional<platform::FrameLoop> loop;
    classic::Overlay overlay;
    double frameSeconds;
    int framesRun = 0;
    int framesFlown = 0;
    bool left = false;
};

}  // namespace bench
