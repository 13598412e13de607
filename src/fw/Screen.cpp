#include "fw/Screen.h"

#include "app/G.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/gpu/TouchPhaseSignal.h"

namespace flitwen {

Screen::Screen() : g(G::i()) {}

zel::ManualEasyTween& Screen::fadeIn(double seconds, double fromAlpha) {
    return fade.in(seconds, fromAlpha);
}

zel::ManualEasyTween& Screen::fadeOut(double seconds) {
    return fade.out(seconds);
}

void Screen::hideAtOnce() {
    fade.stop();
    setVisible(false);
}

void Screen::setUpdating(bool on) {
    if (on == updating) return;
    updating = on;
    if (on) {
        g.juggler->addFunction({this, &Screen::update}, name());
    } else {
        g.juggler->removeFunction({this, &Screen::update});
    }
}

void Screen::setListeningToKeys(bool on) {
    if (on == listeningToKeys) return;
    listeningToKeys = on;
    // A listener added during a key's dispatch cannot be removed in it, so one may be left over.
    g.onKeyDown.remove({this, &Screen::relayKey});
    if (on) g.onKeyDown.add({this, &Screen::relayKey});
}

void Screen::wireButton(gpu::DisplayObject& button, const TouchHandler& handler) {
    button.setTouchable(true);
    zel::TouchPhaseSignal::i(button).onBegan().add(handler);
}

void Screen::wireHitArea(gpu::DisplayObject& area, const TouchHandler& handler) {
    area.setAlpha(0);
    wireButton(area, handler);
}

void Screen::relayKey(platform::KeyEvent& event) {
    if (listeningToKeys) onKeyDown(event);
}

}  // namespace flitwen
