/*
 * Keeps a popup's buttons off while it fades in: `wireAnswer` collects them, `show` makes them
 * untouchable, and the end of the tween turns them on.
 */
#include "fw/popups/Popup.h"

namespace flitwen {
namespace {

constexpr double POP_FROM_ALPHA = 0.3;

}  // namespace

void Popup::show() {
    // Needed at each showing, as the one before left the buttons on.
    setAnswering(false);
    popIn().onOver_add({this, [this] { setAnswering(true); }});
}

void Popup::hide() {
    hideAtOnce();
}

void Popup::answerKey(platform::KeyEvent& event) {
    if (event.isBack()) answerBack();
}

zel::ManualEasyTween& Popup::popIn() {
    return fadeIn(POP_SECONDS, POP_FROM_ALPHA);
}

void Popup::wireAnswer(gpu::DisplayObject& button, const TouchHandler& handler) {
    wireButton(button, handler);
    answers.push_back(&button);
}

void Popup::setAnswering(bool on) {
    for (gpu::DisplayObject* button : answers) button->setTouchable(on);
}

}  // namespace flitwen
