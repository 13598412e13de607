#include "fw/Screen.h"

#include "app/G.h"
#include "app/Main_Gpu.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/gpu/TouchPhaseSignal.h"

namespace flitwen {
namespace {

// While a popup answers a key, the screens that listen are not to hear it.
bool keysHeld = false;

}  // namespace

void Screen::dispatchKey(platform::KeyEvent& event) {
    G& g = G::i();
    Screen* holder = g.mainGpu ? topmostKeyHolder(*g.mainGpu) : nullptr;
    // Decided before anyone answers, so that a popup that closes at this key lets nothing through.
    if (holder) holder->answerKey(event);
    keysHeld = holder != nullptr;
    g.onKeyDown.dispatch(event);
    keysHeld = false;
}

Screen::Screen() : g(G::i()) {}

Screen* Screen::topmostKeyHolder(gpu::DisplayObject& object) {
    if (!object.visible()) return nullptr;
    if (auto* screen = dynamic_cast<Screen*>(&object))
        return screen->holdsKeys() ? screen : nullptr;
    auto* container = dynamic_cast<gpu::Sprite*>(&object);
    if (!container) return nullptr;
    for (int index = container->numChildren() - 1; index >= 0; --index) {
        if (Screen* found = topmostKeyHolder(*container->getChildAt(index))) return found;
    }
    return nullptr;
}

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

zel::ManualEasyTween& Screen::enter(double seconds) {
    setTouchable(false);
    return fadeIn(seconds).onOver_addEnableTouchable();
}

zel::ManualEasyTween& Screen::leave() {
    setTouchable(false);
    setListeningToKeys(false);
    return fadeOut();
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
    if (listeningToKeys && !keysHeld) onKeyDown(event);
}

}  // namespace flitwen
