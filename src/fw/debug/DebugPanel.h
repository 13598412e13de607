#pragma once

#include "platform/host/Application.h"
#include "zel/debug/DebugPanelBase.h"

namespace flitwen {

// The debug build's overlay, with the cheat page under its first tab. Once it has been closed,
// F1 shows it again.
class DebugPanel : public zel::DebugPanelBase {
public:
    DebugPanel();

private:
    void g_onKeyDown(const platform::KeyEvent& event);
};

}  // namespace flitwen
