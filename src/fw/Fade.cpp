/*
 * Borrows a tween from the shared pool for each fade and keeps a handle to it, through which the
 * next fade or a reset can stop it.
 */
#include "fw/Fade.h"

#include "app/G.h"
#include "platform/gpu/DisplayObject.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"

namespace flitwen {

zel::ManualEasyTween& Fade::start(double fromAlpha, double toAlpha, double seconds) {
    stop();
    zel::ManualEasyTween& lent =
        G::i().metPool->pop().init(target, "alpha", zel::TF::RIO, fromAlpha, toAlpha, seconds);
    tween = lent;
    return lent.start();
}

zel::ManualEasyTween& Fade::in(double seconds, double fromAlpha) {
    // An earlier fade-out may have left the target hidden, and alpha alone would not bring it
    // back.
    target.setVisible(true);
    return start(fromAlpha, 1, seconds);
}

zel::ManualEasyTween& Fade::out(double seconds, double fromAlpha) {
    return start(fromAlpha, 0, seconds).onOver_addDobjVisibleFalse();
}

void Fade::reset() {
    stop();
    target.setVisible(true);
    target.setAlpha(1);
}

}  // namespace flitwen
