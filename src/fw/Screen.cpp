#include "fw/Screen.h"

#include <cstdint>
#include <optional>

#include "app/G.h"
#include "app/Main_Gpu.h"
#include "platform/base/Numbers.h"
#include "platform/base/RunScoped.h"
#include "platform/classic/Stage.h"
#include "platform/host/Clock.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/gpu/TouchPhaseSignal.h"

namespace flitwen {
namespace {

// While a popup answers a key, the screens that listen are not to hear it.
bool keysHeld = false;

// When a popup or an overlay last took the keys before the screens, by the run's clock. Seen at
// every key it answers and in every frame of a screen that runs, so also when a touch closed it.
struct KeysTakenAbove {
    std::optional<int32_t> lastMillis;

    void note() { lastMillis = platform::Clock::i().millis(); }
};

KeysTakenAbove& keysTakenAboveRecord() {
    return platform::runScoped<KeysTakenAbove>();
}

}  // namespace

void Screen::dispatchKey(platform::KeyEvent& event) {
    G& g = G::i();
    Screen* holder = g.mainGpu ? topmostKeyHolder(*g.mainGpu) : nullptr;
    // Decided before anyone answers, so that a popup that closes at this key lets nothing through.
    if (holder) {
        holder->answerKey(event);
        keysTakenAboveRecord().note();
    }
    keysHeld = holder != nullptr;
    g.onKeyDown.dispatch(event);
    keysHeld = false;
}

bool Screen::keysTakenAbove() {
    G& g = G::i();
    return (g.mainGpu && topmostKeyHolder(*g.mainGpu)) || classic::Stage::i().input.holdsKeys();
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
        g.juggler->addFunction({this, &Screen::frame}, name());
    } else {
        g.juggler->removeFunction({this, &Screen::frame});
    }
}

void Screen::setListeningToKeys(bool on) {
    if (on == listeningToKeys) return;
    listeningToKeys = on;
    listeningSince = platform::Clock::i().millis();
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

double Screen::keysOwnedFor() const {
    if (!listeningToKeys || keysTakenAbove()) return 0;
    const std::optional<int32_t> taken = keysTakenAboveRecord().lastMillis;
    const int32_t since =
        taken && platform::wrappingSub(*taken, listeningSince) > 0 ? *taken : listeningSince;
    return platform::wrappingSub(platform::Clock::i().millis(), since) / 1000.0;
}

void Screen::frame(double ds) {
    if (keysTakenAbove()) keysTakenAboveRecord().note();
    update(ds);
}

}  // namespace flitwen
