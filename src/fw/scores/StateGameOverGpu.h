#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"

namespace flitwen {

// STUB: only what the shell calls.
class StateGameOverGpu : public Screen {
public:
    void hide() {}
    void updateSharingVisibility(bool) {}
    bool shownAsStateScores = false;
};

}  // namespace flitwen
