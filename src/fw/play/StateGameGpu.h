#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"

namespace flitwen {

// STUB: only what the shell calls.
class StateGameGpu : public Screen {
public:
    void showAsBackgroud() {}
    void restart() {}
    void addEvents() {}
    void hideObstacles() {}
    gpu::DisplayObjectPtr btnPause;
};

}  // namespace flitwen
