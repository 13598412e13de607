#include "fw/popups/Popup.h"

namespace flitwen {
namespace {

constexpr double POP_FROM_ALPHA = 0.3;

}  // namespace

void Popup::show() {
    setTouchable(false);
    popIn().onOver_addEnableTouchable();
}

void Popup::hide() {
    hideAtOnce();
}

zel::ManualEasyTween& Popup::popIn() {
    return fadeIn(POP_SECONDS, POP_FROM_ALPHA);
}

}  // namespace flitwen
