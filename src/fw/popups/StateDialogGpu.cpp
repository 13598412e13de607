#include "fw/popups/StateDialogGpu.h"

#include "app/G.h"
#include "platform/gpu/TouchEvent.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {

StateDialogGpu::StateDialogGpu() {
    g.pm->importSymbol(*this, "StateDialog");
    // A message takes one line or two, of a height that depends on the language.
    msg->setVAlign(gpu::VAlign::center);
    // The shade keeps touches from the screen below.
    bg->setTouchable(true);
    wireAnswer(*btnOK, {this, &StateDialogGpu::button_onBegan});
    wireAnswer(*btnCancel, {this, &StateDialogGpu::button_onBegan});
    btnOK_x = btnOK->x();
    btnOK_centerX = (btnOK->x() + btnCancel->x()) / 2;
}

void StateDialogGpu::showOneButton() {
    btnCancel->setVisible(false);
    btnOK->setX(btnOK_centerX);
}

void StateDialogGpu::showTwoButtons() {
    btnCancel->setVisible(true);
    btnOK->setX(btnOK_x);
}

void StateDialogGpu::moveY(double dy) {
    for (const gpu::DisplayObjectPtr& child : children()) {
        if (child != bg) child->setY(child->y() + dy);
    }
}

void StateDialogGpu::button_onBegan(gpu::TouchEvent& event) {
    event.stopImmediatePropagation();
    (event.target == btnOK.get() ? onOK : onCancel).dispatch(*this);
}

}  // namespace flitwen
