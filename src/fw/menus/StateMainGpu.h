#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"
#include "platform/gpu/TextField.h"

namespace flitwen {

// STUB: only what the shell calls.
class StateMainGpu : public Screen {
public:
    void cancelLocalPush() {}
    bool updateDoubleCoin() { return false; }
    void updateSoundButtons() {}
    void show() {}
    void handleLocalPush() {}
    void handleStart() {}
    gpu::TextFieldPtr tbxName = std::make_shared<gpu::TextField>(1, 1, "");
};

}  // namespace flitwen
