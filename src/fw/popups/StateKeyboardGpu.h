#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"
#include "zel/signal/Signal.h"

namespace flitwen {

// STUB: only what the shell calls.
class StateKeyboardGpu : public Screen {
public:
    void hide() {}
    std::string text;
    zel::Signal<StateKeyboardGpu&> onChange;
};

}  // namespace flitwen
