#pragma once

#include "fw/popups/StateMsgGpu.h"

namespace flitwen {

// Tells that the device allows no purchases. Its owner hides it at a touch.
class StateCannotPurchaseGpu : public StateMsgGpu {
public:
    StateCannotPurchaseGpu() {
        bg->setTouchable(true);
        showTextOf("IAP_Disabled");
    }

private:
    // As the touch that its owner answers.
    void answerBack() override { setVisible(false); }
};

}  // namespace flitwen
