#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"
#include "platform/gpu/TextField.h"
#include "zel/signal/Signal.h"

namespace flitwen {

// STUB: only what the shell calls.
class StateDialogGpu : public Screen {
public:
    void show() {}
    void hide() {}
    void moveY(double) {}
    gpu::TextFieldPtr title = std::make_shared<gpu::TextField>(1, 1, "");
    gpu::TextFieldPtr msg = std::make_shared<gpu::TextField>(1, 1, "");
    zel::Signal<StateDialogGpu&> onOK, onCancel;
};

}  // namespace flitwen
