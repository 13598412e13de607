/*
 * Creates the game's popups, hidden, and answers their buttons. The screens live in the shared
 * `g`; each create method fills one slot there, places the popup if needed and connects its
 * signals to the handlers below. The name dialog and the keyboard work as a pair: typed text flows
 * from the keyboard into the dialog, and either one's buttons reach the same two handlers.
 */
#include "app/DialogOwner.h"

#include <cmath>

#include "app/CreateScreen.h"
#include "app/Disk.h"
#include "app/G.h"
#include "app/Leaderboard.h"
#include "app/SoundPlayer.h"
#include "fw/NameField.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/popups/StateCannotPurchaseGpu.h"
#include "fw/popups/StateDialogDoubleCoinGpu.h"
#include "fw/popups/StateDialogGpu.h"
#include "fw/popups/StateGetGpu.h"
#include "fw/popups/StateKeyboardGpu.h"
#include "fw/popups/StatePurchasingGpu.h"
#include "fw/shop/StateShopGpu.h"
#include "platform/host/Links.h"
#include "zel/gpu/TouchPhaseSignal.h"

namespace flitwen {
namespace {

constexpr double KEYBOARD_MARGIN = 5;  // viewport units
// Tells the score server which build a name was entered on.
constexpr std::string_view PLAYER_TAG = "and";

void playButtonSound() {
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
}

}  // namespace

// The order matters: each new screen goes on top of the layer, so later popups cover earlier ones,
// and the keyboard must follow the name dialog, which it moves.
void DialogOwner::createAll(gpu::Sprite& layer) {
    createStateDialogDoubleCoin(layer);
    createStatePurchasing(layer);
    createStateAskName(layer);
    createStateKeyboard(layer);
    createStateAskVersionUpdate(layer);
    createStateDialog(layer);
    createStateGet(layer);
    createStateCannotPurchase(layer);
}

void DialogOwner::createStateDialogDoubleCoin(gpu::Sprite& layer) {
    // False means that the screen exists already. Returning then keeps a repeated call from
    // placing it again or, in the methods below, from connecting the handlers twice.
    if (!createScreen(g.stateDialogDoubleCoinGpu, "stateDialogDoubleCoinGpu", layer)) return;
    center(*g.stateDialogDoubleCoinGpu);
}

void DialogOwner::createStatePurchasing(gpu::Sprite& layer) {
    createScreen(g.statePurchasingGpu, "statePurchasingGpu", layer);
}

void DialogOwner::createStateAskName(gpu::Sprite& layer) {
    if (!createScreen(g.stateAskNameGpu, "stateAskNameGpu", layer)) return;
    StateDialogGpu& dialog = *g.stateAskNameGpu;
    center(dialog);
    dialog.title->setText(g.lclz("EnterName"));
    // The title takes the size of the message text, which is read before the message is fitted for
    // the name.
    dialog.title->setFontSize(dialog.msg->fontSize());
    dialog.msg->setText("");
    NameField::fit(*dialog.msg);
    dialog.onOK.add({this, &DialogOwner::stateAskName_onOK});
    dialog.onCancel.add({this, &DialogOwner::stateAskName_onCancel});
    // A new player is about to see it; the fade-in should not pay for the text.
    if (!g.disk->playerName()) dialog.title->redraw();
}

void DialogOwner::createStateKeyboard(gpu::Sprite& layer) {
    if (!createScreen(g.stateKeyboardGpu, "stateKeyboardGpu", layer)) return;
    StateKeyboardGpu& keyboard = *g.stateKeyboardGpu;
    // The keyboard sits at the bottom with its margin, and the name dialog rises by half that room
    // to stay centred in what is left. A keyboard 195 high needs 200, so the dialog moves up by
    // 100.
    const double room = keyboard.height() + KEYBOARD_MARGIN;
    center(keyboard);
    // Replaces the vertical position that center has just set; only the horizontal one is kept.
    keyboard.setY(onArtGrid(g.VIEWPORT_HEIGHT - room));
    g.stateAskNameGpu->moveY(-onArtGrid(room / 2));
    keyboard.onChange.add({this, &DialogOwner::stateKeyboard_onChange});
    keyboard.onOK.add({this, &DialogOwner::stateAskName_onOK});
    keyboard.onCancel.add({this, &DialogOwner::stateAskName_onCancel});
}

void DialogOwner::createStateAskVersionUpdate(gpu::Sprite& layer) {
    if (!createScreen(g.stateAskVersionUpdateGpu, "stateAskVersionUpdateGpu", layer)) return;
    StateDialogGpu& dialog = *g.stateAskVersionUpdateGpu;
    center(dialog);
    dialog.title->setText(g.lclz("NewVersion"));
    dialog.msg->setText(g.lclz("NewVersionMessage"));
    dialog.onOK.add({this, &DialogOwner::stateAskVersionUpdate_onOK});
    dialog.onCancel.add({this, &DialogOwner::stateAskVersionUpdate_onCancel});
}

void DialogOwner::createStateDialog(gpu::Sprite& layer) {
    if (!createScreen(g.stateDialogGpu, "stateDialogGpu", layer)) return;
    center(*g.stateDialogGpu);
    g.stateDialogGpu->onOK.add({this, &DialogOwner::stateDialog_onOK});
    g.stateDialogGpu->onCancel.add({this, &DialogOwner::stateDialog_onCancel});
}

void DialogOwner::createStateGet(gpu::Sprite& layer) {
    if (createScreen(g.stateGetGpu, "stateGetGpu", layer)) center(*g.stateGetGpu);
}

void DialogOwner::createStateCannotPurchase(gpu::Sprite& layer) {
    if (!createScreen(g.stateCannotPurchaseGpu, "stateCannotPurchaseGpu", layer)) return;
    // Connected to the start of a touch, so the popup goes as soon as a finger lands, without
    // waiting for it to lift.
    zel::TouchPhaseSignal::i(*g.stateCannotPurchaseGpu)
        .onBegan()
        .add({this, &DialogOwner::stateCannotPurchase_onMouseUp});
}

// Works in scaled pixels, then returns to viewport units. With 641 scaled pixels, a screen 200
// wide and a scale of 2, the gap is 241, half of it 120.5, and that is 60.25 units; on an art grid
// of 0.5 it becomes 60. The saved size is used, not the current one.
void DialogOwner::center(gpu::Sprite& screen) const {
    const double scale = g.STAGE_SCALE;
    screen.setX(
        onArtGrid(std::floor(g.VIEWPORT_SCALED_WIDTH - screen.savedWidth * scale) / 2 / scale));
    screen.setY(
        onArtGrid(std::floor(g.VIEWPORT_SCALED_HEIGHT - screen.savedHeight * scale) / 2 / scale));
}

// Rounded down to whole pixels of the art: where each of those is a whole number of device pixels,
// the seams of a popup then fall on the screen's pixels.
double DialogOwner::onArtGrid(double units) const {
    return std::floor(units / g.SCALE) * g.SCALE;
}

// Serves the OK of both the dialog and the keyboard. An empty name leaves both open. The main menu
// is used without a check, so it must exist before a name can be confirmed.
void DialogOwner::stateAskName_onOK() {
    playButtonSound();
    const std::string name = g.stateAskNameGpu->msg->text();
    if (name.empty()) return;

    // Only the menu that opened the dialog, and is still there, makes way for a game.
    if (!g.disk->playerName() && g.stateMainGpu->isUpdating()) g.stateMainGpu->handleStart();
    // Storing comes after the test above, which looks for a missing name; the other way round, a
    // new player's game would not start. An unchanged name is neither saved nor sent.
    if (g.disk->playerName() != name) {
        g.disk->setPlayerName(name);
        g.disk->setTag(PLAYER_TAG);
        g.disk->save();
        // There may be no leaderboard; the name is then kept on disk only. The tag must be set by
        // now, as it is sent along.
        if (g.leaderboard) g.leaderboard->updateUser(name, g.disk->tag());
        g.stateMainGpu->tbxName->setText(name);
    }
    closeNameDialog();
}

void DialogOwner::stateAskName_onCancel() {
    playButtonSound();
    closeNameDialog();
}

// Both popups close together, whichever of them was used.
void DialogOwner::closeNameDialog() {
    g.stateAskNameGpu->hide();
    g.stateKeyboardGpu->hide();
}

// Copies the keyboard's whole text each time, so the dialog's message is always what OK will read.
void DialogOwner::stateKeyboard_onChange() {
    g.stateAskNameGpu->msg->setText(g.stateKeyboardGpu->text);
}

void DialogOwner::stateAskVersionUpdate_onOK() {
    playButtonSound();
    g.stateAskVersionUpdateGpu->hide();
    platform::Links::i().open(G::APP_REVIEW_URL_ANDROID(), platform::STORE_SCHEMES);
}

void DialogOwner::stateAskVersionUpdate_onCancel() {
    playButtonSound();
    g.stateAskVersionUpdateGpu->hide();
}

// The dialog is hidden before the shop takes over.
void DialogOwner::stateDialog_onOK() {
    g.stateDialogGpu->hide();
    g.stateShopGpu->handleBuyFreeCoins();
    g.flurryLogEvent("viewVideo_ok");
}

void DialogOwner::stateDialog_onCancel() {
    playButtonSound();
    g.stateDialogGpu->hide();
    g.flurryLogEvent("viewVideo_cancel");
}

// Keeps the touch from the listeners that would come after this one, so that closing the popup
// does not also press something else.
void DialogOwner::stateCannotPurchase_onMouseUp(gpu::TouchEvent& event) {
    event.stopImmediatePropagation();
    g.stateCannotPurchaseGpu->setVisible(false);
}

}  // namespace flitwen
