/*
 * Runs the main menu. show() starts the entrance and draws the current state; onShow() follows
 * when the entrance is over, has the other screens made and, until the buttons are wired,
 * schedules their wiring. While the menu is shown, update() keeps the double coins current and
 * moves the title. The handlers that lead to another screen ask for it to be made, hide the menu
 * and show that screen.
 */
#include "fw/menus/StateMainGpu.h"

#include <cmath>

#include "app/Disk.h"
#include "app/G.h"
#include "app/Main.h"
#include "app/Main_Gpu.h"
#include "app/MediationMasterFw.h"
#include "app/SoundPlayer.h"
#include "fw/NameField.h"
#include "fw/menus/StateMoresGpu.h"
#include "fw/play/StateGameGpu.h"
#include "fw/popups/StateDialogDoubleCoinGpu.h"
#include "fw/popups/StateDialogGpu.h"
#include "fw/popups/StateKeyboardGpu.h"
#include "fw/scores/StateGameOverGpu.h"
#include "fw/shop/StateShopGpu.h"
#include "platform/base/Numbers.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/host/Clock.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/gpu/pack/GpuPackManager.h"
#include "zel/mediation/BannerMediation.h"
#include "zel/utils/ManualTimerJugglingPool.h"

namespace flitwen {
namespace {

constexpr uint32_t NAME_COLOR = 0xFFFFFF;
constexpr double TITLE_BOB_SECONDS = 0.455;
constexpr double WIRING_DELAY_SECONDS = 0.01;
// Two back presses closer together than this exit.
constexpr int EXIT_WINDOW_MILLIS = 2500;

}  // namespace

StateMainGpu::StateMainGpu() {
    g.pm->importSymbol(*this, "StateMain");
    tbxName->setText(g.disk->playerName().value_or(""));
    tbxName->setColor(NAME_COLOR);
    NameField::fit(*tbxName);
    // Korean and Japanese letters reach a row higher than Latin ones, within the same box.
    tbxName->setVAlign(gpu::VAlign::center);
    // The name field is wired here already, while the buttons wait for wireButtons().
    wireHitArea(*tbxNameHitArea, {this, &StateMainGpu::tbxName_onBegan});
    meter.init();
    soundToggles.hideTouchAreas();
    msgHelpDoubleCoinHitArea->setAlpha(0);
    startTitleBob();
}

void StateMainGpu::startTitleBob() {
    const double reach = TITLE_BOB_REACH * msgTitle->height();
    // The bob is an offset from this position, so it has to be noted before the tween first moves
    // the title.
    titleRestY = msgTitle->y();
    // One leg runs from -reach to reach and the other back, 0.455 seconds each, so a full swing
    // takes 0.91 seconds. The tween advances only through update(), so the title stands still
    // while the menu is hidden.
    mtTitle
        .addFromArray({{{this, "titleBob", zel::TF::RI, -reach, reach, TITLE_BOB_SECONDS},
                        {this, "titleBob", zel::TF::RO, reach, -reach, TITLE_BOB_SECONDS},
                        "repeatall"}})
        .start();
}

void StateMainGpu::setTitleBob(double units) {
    titleBob_ = units;
    // The offset is rounded to whole multiples of the scale, so the title moves in steps of one
    // art pixel. At a scale of 2, an offset of 4.6 becomes round(2.3) * 2 = 4.
    msgTitle->setY(titleRestY + std::round(units / g.SCALE) * g.SCALE);
}

// Lets the title's tween find titleBob by name. Other names go on to Screen, so its own properties
// stay within reach.
platform::Property StateMainGpu::property(std::string_view propertyName) {
    if (propertyName != "titleBob") return Screen::property(propertyName);
    return platform::Property::of<&StateMainGpu::titleBob, &StateMainGpu::setTitleBob>(*this);
}

void StateMainGpu::show() {
    enter().onOver_add({this, &StateMainGpu::onShow});
    setUpdating(true);
    // Coins and switches can have changed while the menu was hidden and not updating, so both are
    // redrawn as the entrance starts.
    updateDoubleCoinText();
    updateSoundButtons();
    g.mediationMaster->showBanner();
}

void StateMainGpu::onShow() {
    // The menu starts to take keys only here, once the entrance is over.
    setListeningToKeys(true);
    g.disk->save();

    g.stateGameGpu->setup();
    g.mainGpu->createStateGameOver();
    g.mainGpu->createStatePause();
    g.mainGpu->createStateShop();
    g.mainGpu->createEtc();
    if (!btnStartEventAdded) {
        // Making those screens took long: drop that frame, and the touches that piled up in it.
        g.juggler->tryToBeatNumSkipFrames(1);
        g.mtPool->pop().init(WIRING_DELAY_SECONDS, 1, {this, &StateMainGpu::wireButtons});
    }

    g.main->checkAskVersionUpdate();
    g.main->showHouseAd();
}

void StateMainGpu::wireButtons() {
    // The flag is set here and not when the timer is started, so showing the menu again before the
    // timer fires can queue a second one. This check lets only the first do the wiring; otherwise
    // a touch would run its handler twice.
    if (btnStartEventAdded) return;
    btnStartEventAdded = true;
    wireButton(*btnStart, {this, &StateMainGpu::btnStart_onBegan});
    wireButton(*btnScore, {this, &StateMainGpu::btnScore_onBegan});
    wireButton(*btnMores, {this, &StateMainGpu::btnMores_onBegan});
    wireButton(*btnRate, {this, &StateMainGpu::btnRate_onBegan});
    wireButton(*btnShop, {this, &StateMainGpu::btnShop_onBegan});
    wireHitArea(*msgHelpDoubleCoinHitArea, {this, &StateMainGpu::help_onBegan});
    soundToggles.wire();
}

void StateMainGpu::hide() {
    leave();
    setUpdating(false);
}

void StateMainGpu::update(double ds) {
    updateDoubleCoinText();
    mtTitle.update(ds);
}

void StateMainGpu::updateDoubleCoinText(double /*ds*/, bool forceUpdateStat) {
    updateDoubleCoin();
    meter.draw(refill, forceUpdateStat);
}

// Shared by the start button and the space key. Only the button asks for a missing name first.
void StateMainGpu::handleStart() {
    g.mainGpu->createStateGameOver();
    g.mainGpu->createStateShop();
    g.mainGpu->createStatePause();
    g.stateGameGpu->show();
    hide();
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
}

void StateMainGpu::onKeyDown(platform::KeyEvent& event) {
    if (event.keyCode == platform::KeyCode::SPACE) handleStart();
    if (event.isBack()) handleBack();
}

void StateMainGpu::handleBack() {
    // What is left of a burst of keys that closed a popup is no step toward leaving: a press
    // counts only once the menu has had the keys to itself for as long as it takes to fade in.
    if (keysOwnedFor() < FADE_SECONDS) return;
    const int32_t now = platform::Clock::i().millis();
    // A press after the window does not exit but becomes the first press of a new pair. The
    // wrapping subtraction stays right when the 32-bit clock overflows: from 2147483000 to
    // -2147483296 it gives 1000.
    if (keyboardBackExitTime &&
        platform::wrappingSub(now, *keyboardBackExitTime) < EXIT_WINDOW_MILLIS) {
        platform::Application::i().exit();
    } else {
        keyboardBackExitTime = now;
    }
}

void StateMainGpu::btnStart_onBegan(gpu::TouchEvent& event) {
    // The play screen would take the same touch for the first flap.
    event.stopImmediatePropagation();
    // The name is asked for only while none is saved, and without a way to cancel. If the dialog
    // does not exist, the game starts without a name.
    if (!g.disk->playerName() && g.stateAskNameGpu) {
        openNameDialog(false);
    } else {
        handleStart();
    }
}

void StateMainGpu::btnScore_onBegan() {
    g.mainGpu->createStateGameOver();
    hide();
    // The game over screen also serves as the list of scores, hence its own way of being shown.
    g.stateGameOverGpu->showAsStateScores();
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
}

void StateMainGpu::btnMores_onBegan() {
    g.mainGpu->createStateMores();
    hide();
    g.stateMoresGpu->show();
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
}

void StateMainGpu::btnRate_onBegan() {
    g.main->handleRate();
}

void StateMainGpu::btnShop_onBegan() {
    g.mainGpu->createStateShop();
    hide();
    g.stateShopGpu->show();
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
}

void StateMainGpu::help_onBegan() {
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
    g.stateDialogDoubleCoinGpu->show();
}

void StateMainGpu::tbxName_onBegan(gpu::TouchEvent& event) {
    event.stopImmediatePropagation();
    // The keyboard and the dialog each hold the text, so both get the saved name and editing
    // starts from it. A player without a name starts from an empty text.
    g.stateKeyboardGpu->text = g.disk->playerName().value_or("");
    g.stateAskNameGpu->msg->setText(g.stateKeyboardGpu->text);
    openNameDialog(true);
}

// A touch on the name field can be cancelled and gets two buttons. A start without a name gets
// one, so the dialog offers no way round the question.
void StateMainGpu::openNameDialog(bool canCancel) {
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
    StateDialogGpu& dialog = *g.stateAskNameGpu;
    dialog.show();
    canCancel ? dialog.showTwoButtons() : dialog.showOneButton();
    g.stateKeyboardGpu->show();
    // The keyboard lies where the banner does.
    g.mediationMaster->hideBanner();
}

}  // namespace flitwen
