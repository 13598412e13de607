#pragma once

#include "fw/popups/StateMsgGpu.h"

namespace flitwen {

// Shown while the store is busy. It takes no touches and holds no keys, so the screen below stays
// usable.
class StatePurchasingGpu : public StateMsgGpu {
public:
    StatePurchasingGpu() { showTextOf("Purchasing"); }

private:
    bool holdsKeys() const override { return false; }
};

}  // namespace flitwen
