#pragma once

#include <optional>

#include "platform/base/Delegate.h"
#include "platform/host/FramePacer.h"

namespace platform {

class Host;

// The time between two frames, in real time.
class FrameLoop {
public:
    explicit FrameLoop(Host& hostToServe);

    // Hands the host the window's events until a frame is due, and gives that frame's length in
    // seconds; none once the app has asked to exit.
    std::optional<double> awaitFrame();

private:
    Host& host;
    FramePacer pacer;
};

// The whole life of the game's process: reads the options, opens the window, calls `launch`, and
// runs frames in real time until the window is closed or the app exits. Gives the exit status.
int runHost(int argc, const char* const* argv, bool debugBuild, const Delegate<void()>& launch);

}  // namespace platform
