#pragma once

#include <vector>

#include "fw/Screen.h"

namespace flitwen {

// An overlay of the top layer. It pops in, takes every touch that lands on it from the moment it
// is shown, but answers none until it has popped in, and goes at once. While it is shown it holds
// every key from the screens beneath; the back key closes it as its own close or cancel does.
class Popup : public Screen {
public:
    virtual void show();
    virtual void hide();

protected:
    bool holdsKeys() const override { return true; }
    void answerKey(platform::KeyEvent& event) override;
    // Never an OK: the back key only ever closes.
    virtual void answerBack() {}

    static constexpr double POP_SECONDS = 0.25;

    zel::ManualEasyTween& popIn();
    // A button that takes touches only once the popup has popped in; until then a touch on it ends
    // on what lies under it in the popup.
    void wireAnswer(gpu::DisplayObject& button, const TouchHandler& handler);

private:
    void setAnswering(bool on);

    std::vector<gpu::DisplayObject*> answers;
};

}  // namespace flitwen
