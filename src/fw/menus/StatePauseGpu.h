#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"

namespace flitwen {

// STUB: only what the shell calls.
class StatePauseGpu : public Screen {
public:
    void updateSoundButtons() {}
};

}  // namespace flitwen
