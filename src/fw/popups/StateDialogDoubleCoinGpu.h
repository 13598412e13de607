#pragma once

#include "fw/popups/TapAwayPopup.h"
#include "platform/gpu/TextField.h"

namespace flitwen {

// Tells what a double coin is, in the words of its layout.
class StateDialogDoubleCoinGpu : public TapAwayPopup {
public:
    StateDialogDoubleCoinGpu() { importLayout("StateDialogDoubleCoin"); }

private:
    platform::Member<gpu::TextField> title{*this, "title"};
    platform::Member<gpu::TextField> msg{*this, "msg"};
};

}  // namespace flitwen
