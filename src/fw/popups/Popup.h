#pragma once

#include "fw/Screen.h"

namespace flitwen {

// An overlay of the top layer. It pops in, takes no touch until it has, and goes at once.
class Popup : public Screen {
public:
    virtual void show();
    virtual void hide();

protected:
    static constexpr double POP_SECONDS = 0.25;

    zel::ManualEasyTween& popIn();
};

}  // namespace flitwen
