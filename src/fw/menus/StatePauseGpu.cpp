/*
 * Runs the pause overlay, which either waits for the player or counts down to the game. Resume and
 * the back key both lead to startCountdown, where one tween fades the button and another drives
 * the "count" property, whose setter draws the digit. When that tween is over, finishCountdown
 * hides the overlay and resumes play. Losing the foreground during the countdown brings back the
 * waiting state.
 */
#include "fw/menus/StatePauseGpu.h"

#include <cmath>

#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/catalogue/NumbersGpu.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/play/StateGameGpu.h"
#include "zel/gpu/pack/GpuPackManager.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"

namespace flitwen {
namespace {

constexpr double COUNTDOWN_SECONDS = 3;
constexpr double BUTTON_FADE_SECONDS = 1;
constexpr int COUNT_GLYPHS = 2;

}  // namespace

StatePauseGpu::StatePauseGpu() {
    g.pm->importSymbol(*this, "StatePause");
    wireButton(*btnResume, {this, &StatePauseGpu::btnResume_onBegan});
    wireHitArea(*btnMenuHitArea, {this, &StatePauseGpu::btnMenu_onBegan});
    soundToggles.wire();

    numericCount = emplaceChild<AmountTile>("numericCount", COUNT_GLYPHS);
    g.onDeactivate.add({this, &StatePauseGpu::onDeactivate});
}

void StatePauseGpu::show() {
    fadeIn();
    waitForPlayer();
    updateSoundButtons();
}

void StatePauseGpu::hide() {
    hideAtOnce();
    setListeningToKeys(false);
}

// Redraws only when the whole part changes. Going from 2.02 to 1.98 it falls from 2 to 1, and the
// digit drawn is 1.98 rounded up, 2.
void StatePauseGpu::setCount(double value) {
    if (platform::toInt(value) != platform::toInt(count_)) {
        drawCount(platform::toInt(std::ceil(value)));
    }
    count_ = value;
}

// The countdown tween finds its target here by name; other names go on to Screen.
platform::Property StatePauseGpu::property(std::string_view propertyName) {
    if (propertyName != "count") return Screen::property(propertyName);
    return platform::Property::of<&StatePauseGpu::count, &StatePauseGpu::setCount>(*this);
}

void StatePauseGpu::waitForPlayer() {
    // Both tweens stop before the reset; otherwise they would go on changing the button and the
    // count, and the countdown would still end in resuming the game.
    metResume1.stop();
    metResume2.stop();
    btnResume->setAlpha(1);
    drawCount(0);
    setTouchable(true);
    setListeningToKeys(true);
}

void StatePauseGpu::startCountdown() {
    // Touches and keys are off during the countdown, so that a second press cannot start another
    // one over it.
    setTouchable(false);
    setListeningToKeys(false);
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
    metResume1 = g.metPool->pop()
                     .init(btnResume, "alpha", zel::TF::NONE_INOUT, 1, 0, BUTTON_FADE_SECONDS)
                     .start();
    metResume2 =
        g.metPool->pop()
            .init(this, "count", zel::TF::NONE_INOUT, COUNTDOWN_SECONDS, 0, COUNTDOWN_SECONDS)
            .onOver_add({this, &StatePauseGpu::finishCountdown})
            .start();
}

void StatePauseGpu::finishCountdown() {
    hide();
    g.stateGameGpu->resume();
}

// Above the Resume button, with a digit's height between them, on a cloud that an empty overlay
// would show as a missing number.
void StatePauseGpu::drawCount(int digit) {
    numericCount->setVisible(digit != 0);
    countdownCloud->setVisible(digit != 0);
    if (digit == 0) return;
    const double band = 2 * g.numbersGpu->number_0->height() * g.SCALE;
    numericCount->drawNumber(digit, {0, btnResume->y() - band, g.VIEWPORT_WIDTH, band},
                             AmountTile::HALIGN_CENTER);
}

void StatePauseGpu::btnResume_onBegan(gpu::TouchEvent& event) {
    event.stopImmediatePropagation();
    startCountdown();
}

void StatePauseGpu::btnMenu_onBegan(gpu::TouchEvent& event) {
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
    event.stopImmediatePropagation();
    hide();
    g.stateGameGpu->showAsBackgroud();
    g.stateMainGpu->show();
}

void StatePauseGpu::onKeyDown(platform::KeyEvent& event) {
    if (event.isBack()) startCountdown();
}

// A game must not go on while nobody is looking.
void StatePauseGpu::onDeactivate() {
    // Only a running countdown needs this; an overlay that already waits stays as it is.
    if (metResume2.isPlaying()) waitForPlayer();
}

}  // namespace flitwen
