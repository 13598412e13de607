#pragma once

#include "fw/popups/StateMsgGpu.h"

namespace flitwen {

// Shown while the store is busy. It takes no touches, so the screen below stays usable.
class StatePurchasingGpu : public StateMsgGpu {
public:
    StatePurchasingGpu() { showTextOf("Purchasing"); }
};

}  // namespace flitwen
