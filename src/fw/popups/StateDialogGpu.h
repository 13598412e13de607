#pragma once

#include "fw/popups/Popup.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "zel/signal/Signal.h"

namespace flitwen {

// A question with OK and Cancel. It only reports the answer: its owner fills the texts, plays the
// sound and hides it.
class StateDialogGpu : public Popup {
public:
    StateDialogGpu();

    void showOneButton();
    void showTwoButtons();
    // Moves all but the shade behind it.
    void moveY(double dy);

    platform::Member<gpu::TextField> title{*this, "title"};
    platform::Member<gpu::TextField> msg{*this, "msg"};
    zel::Signal<StateDialogGpu&> onOK;
    zel::Signal<StateDialogGpu&> onCancel;

private:
    // Cancel, also in the form that shows only OK.
    void answerBack() override { onCancel.dispatch(*this); }
    void button_onBegan(gpu::TouchEvent& event);

    platform::Member<gpu::Image> bg{*this, "bg"};
    platform::Member<gpu::Image> popup{*this, "popup"};
    platform::Member<gpu::Image> btnOK{*this, "btnOK"};
    platform::Member<gpu::Image> btnCancel{*this, "btnCancel"};
    double btnOK_x = 0;
    double btnOK_centerX = 0;
};

}  // namespace flitwen
