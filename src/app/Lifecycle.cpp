/*
 * Routes the platform application's events into changes of the registry's objects. One flag,
 * `deactivated`, pairs the two halves: a repeated deactivation, or an activation with none before
 * it, does nothing, so listeners see the two strictly in turn. The handlers use the registry's
 * disk, juggler, GPU engine and StoreKit object unchecked, so these must exist before the events
 * are subscribed to.
 */
#include "app/Lifecycle.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/Screen.h"
#include "fw/scores/StateGameOverGpu.h"
#include "platform/base/Log.h"
#include "platform/gpu/Engine.h"
#include "zel/SystemInfo.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/wrappers/StoreKitWrapperBase.h"

namespace flitwen {
namespace {

// The first frames after a return are long and uneven; the game must not see their time.
constexpr int FRAMES_SKIPPED_ON_RETURN = 5;

}  // namespace

void Lifecycle::initNativeEvents() {
    platform::Application& app = platform::Application::i();
    app.onActivate.add({this, &Lifecycle::onActivate});
    app.onDeactivate.add({this, &Lifecycle::onDeactivate});
    app.onSuspend.add({this, &Lifecycle::onSuspend});
    app.onExiting.add({this, &Lifecycle::onExiting});
}

void Lifecycle::listenToKeys() {
    platform::Application::i().onKeyDown.add({this, &Lifecycle::onKeyDown});
}

void Lifecycle::applySavedSoundFlags() {
    SoundPlayer::i().setIsBgmOn(g.disk->isBgmOn());
    SoundPlayer::i().setIsSoundEffectOn(g.disk->isSoundEffectOn());
}

void Lifecycle::onActivate() {
    platform::log("[Lifecycle::onActivate] deactivated=", deactivated);
    if (!deactivated) return;
    deactivated = false;

    g.onActivate.dispatch();
    g.storeKit->onActivate();
    if (!zel::SystemInfo::isDesktop()) g.gpu->start();
    // The start-up queue does not make the game over screen, so an early return can find none.
    if (g.stateGameOverGpu && !g.stateGameOverGpu->shownAsStateScores) {
        g.stateGameOverGpu->updateSharingVisibility(true);
    }
    platform::Application::i().frameRate = ACTIVE_FRAME_RATE;
    applySavedSoundFlags();
}

void Lifecycle::onDeactivate() {
    if (deactivated) return;
    deactivated = true;

    g.onDeactivate.dispatch();
    g.juggler->resetAutoUpdate();
    g.juggler->tryToBeatNumSkipFrames(FRAMES_SKIPPED_ON_RETURN);
    // A desktop keeps rendering at the lowered frame rate. onActivate makes the same test, so stop
    // and start stay paired.
    if (!zel::SystemInfo::isDesktop()) g.gpu->stop(true);
    platform::Application::i().frameRate = DEACTIVATED_FRAME_RATE;
    // On return applySavedSoundFlags replaces both values with the flags kept on the disk object.
    SoundPlayer::i().setIsBgmOn(false);
    SoundPlayer::i().setIsSoundEffectOn(false);
    // An app in the background may be ended without another word.
    g.disk->save();
}

void Lifecycle::onSuspend() {
    platform::log("[Lifecycle::onSuspend]");
}

void Lifecycle::onExiting() {
    platform::log("[Lifecycle::onExiting]");
    g.disk->save();
}

void Lifecycle::onKeyDown(platform::KeyEvent& event) {
    if (event.isBack()) event.preventDefault();
    Screen::dispatchKey(event);
}

}  // namespace flitwen
