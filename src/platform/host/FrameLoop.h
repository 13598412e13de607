#pragma once

#include "platform/base/Delegate.h"

namespace platform {

// The whole life of the game's process: reads the options, opens the window, calls `launch`, and
// runs frames in real time until the window is closed or the app exits. Gives the exit status.
int runHost(int argc, const char* const* argv, bool debugBuild, const Delegate<void()>& launch);

}  // namespace platform
