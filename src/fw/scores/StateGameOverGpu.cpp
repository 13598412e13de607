/*
 * Runs one screen in two modes, the results after a game and the leaderboard alone, told apart by
 * two flags that `hide` clears. `show` prepares the members, hands the game's numbers to the
 * results board, starts the entry timeline and reports the score. From then on `update` drives the
 * list, the results and, after a game, the entry. The buttons leave through `hide`, which stops
 * updates and keys before another screen takes over.
 */
#include "fw/scores/StateGameOverGpu.h"

#include "app/G.h"
#include "app/Main.h"
#include "app/Main_Gpu.h"
#include "app/MediationMasterFw.h"
#include "app/Sharing.h"
#include "app/SoundPlayer.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/play/StateGameGpu.h"
#include "fw/scores/GameOverEntry.h"
#include "fw/scores/ScoresManagerBase.h"
#include "fw/shop/StateShopGpu.h"

namespace flitwen {

namespace {

using platform::SocialActions;

constexpr double FADE_IN_SECONDS = 0.35;
constexpr int NO_SHARE_BONUS = -1;

void setAllVisible(bool visible, std::initializer_list<gpu::DisplayObjectPtr> members) {
    for (const gpu::DisplayObjectPtr& member : members) member->setVisible(visible);
}

}  // namespace

StateGameOverGpu::StateGameOverGpu() {
    wireButtons();
    // The pages are built once, and `show` starts the same timeline again for each game.
    mtGameOver.addFromArray(gameOverEntryPages(*this, results, ads));
}

void StateGameOverGpu::wireButtons() {
    wireButton(*btnStart, {this, &StateGameOverGpu::btnStart_onBegan});
    wireButton(*btnShop, {this, &StateGameOverGpu::btnShop_onBegan});
    wireButton(*btnFreeCoins, {this, &StateGameOverGpu::btnFreeCoins_onBegan});
    wireButton(*btnRefresh, {this, &StateGameOverGpu::btnRefresh_onBegan});
    wireButton(*btnRate, [] { G::i().main->handleRate(); });
    wireHitArea(*btnMenuHitArea, {this, &StateGameOverGpu::leaveForMainMenu});
    wireHitArea(*btnBackHitArea, {this, &StateGameOverGpu::leaveForMainMenu});

    wireButton(*btnFacebook,
               {this, [this] { share(SocialActions::SERVICE_FACEBOOK, Sharing::TYPE_FACEBOOK); }});
    wireButton(*btnTwitter,
               {this, [this] { share(SocialActions::SERVICE_TWITTER, Sharing::TYPE_TWITTER); }});
    wireButton(*btnWeibo, {this, [this] {
                               share(SocialActions::SERVICE_SINA_WEIBO, Sharing::TYPE_SINA_WEIBO);
                           }});
}

void StateGameOverGpu::show(int score, int best, int oldBest, bool isNewHighScore, int coin,
                            bool doubleCoin, bool newItems, bool inShowFullScreenAd) {
    shownAsGameOver = true;
    // An earlier fade-in may have been cut short; from here the entry decides what takes touches.
    setAlpha(1);
    setTouchable(true);
    g.shareBonusCoinSecret.setValue(NO_SHARE_BONUS);
    shareRow.layOut();
    // The next share must capture this game's screen, not send the last one's picture.
    shareRow.captured = false;
    ads.showFullScreenAd = inShowFullScreenAd;

    // This shows both free-coin buttons and the new-items message together, so the calls that
    // choose between them must come after it.
    showMembersOfMode();
    updateFreeCoins();
    showMsgNewItems = showMsgNewItems || newItems;
    msgNewItem->setVisible(showMsgNewItems);
    // The fourth number is the coins before doubling: 40 credited with `doubleCoin` is passed on
    // as 20 and 40, without it as 40 and 40.
    results.reset({score, best, oldBest, doubleCoin ? coin / 2 : coin, coin});
    // Started after the ad flag and the results are set, since the pages were built around both.
    mtGameOver.start();

    setActive(true);
    g.scoresManager->updateScore(score, isNewHighScore);
    g.mediationMaster->showBanner();
}

void StateGameOverGpu::showAsStateScores() {
    // The flag makes the lift happen once, even if this is called again before `hide`, which
    // undoes it. With `stateScoreDy` at 200 the list is moved by -200 here and by 200 there.
    if (!std::exchange(shownAsStateScores, true)) scoresList.moveBy(-stateScoreDy);
    enter(FADE_IN_SECONDS);
    setActive(true);
    showMembersOfMode();
    scoresList.undoEntryFade();
    shareRow.captured = false;
    // Rows from an earlier visit are kept; a new read starts only for an empty list.
    if (scoresList.scoreRows.length == 0) g.scoresManager->refresh();
}

// Returns to the same game's results, so it neither resets them, restarts the entry nor reports
// the score again. The video offer and the coin total may have changed in the shop, and are
// brought up to date.
void StateGameOverGpu::showFromStateShop() {
    shownAsGameOver = true;
    // The shop's Back lies where Menu is, so a quick second tap on it is not to leave.
    enter(FADE_IN_SECONDS);
    setActive(true);
    updateFreeCoins();
    results.redrawTotalCoin();
}

// Both modes are cleared, so whoever needs to know the mode must read it first. The lift is undone
// only if it was made.
void StateGameOverGpu::hide() {
    hideAtOnce();
    setActive(false);
    shownAsGameOver = false;
    if (std::exchange(shownAsStateScores, false)) scoresList.moveBy(stateScoreDy);
}

void StateGameOverGpu::handleRestart() {
    hide();
    g.stateGameGpu->restart();
    g.stateGameGpu->addEvents();
}

void StateGameOverGpu::update(double ds) {
    scoresList.redraw();
    results.update(ds);
    // A pop that the last game left unfinished plays out unseen.
    if (shownAsStateScores) results.hideMarks();
    // A game left before its entry has run leaves it standing, and it has no business over the
    // leaderboard alone: its ad, its save and its fades. The next game starts it again.
    if (shownAsGameOver && mtGameOver.isPlaying) mtGameOver.update(ds);
    scoresList.askForMoreRows();
}

void StateGameOverGpu::onKeyDown(platform::KeyEvent& event) {
    if (event.isBack()) leaveForMainMenu();
}

// Scrolling, updates and keys go on and off together, so that a hidden screen does not answer
// Back.
void StateGameOverGpu::setActive(bool active) {
    scoresList.setScrolling(active);
    setUpdating(active);
    setListeningToKeys(active);
}

void StateGameOverGpu::showMembersOfMode() {
    setAllVisible(!shownAsStateScores,
                  {msgGameOver, btnStart, btnShop, btnMenu, btnMenuHitArea, btnFreeCoins,
                   btnFreeCoinsDisabled, titleHighScore, titleScore, titleCoins, msgNewItem,
                   results.numericScore, results.numericBestScore, results.numericCoin,
                   results.numericTotalCoin});
    shareRow.setVisible(!shownAsStateScores);
    setAllVisible(shownAsStateScores, {msgScores, btnBack, btnBackHitArea});
    results.hideMarks();
}

// Exactly one of the two buttons is left visible. The offer is checked when the screen appears,
// not on each frame.
void StateGameOverGpu::updateFreeCoins() {
    const bool offered = g.mediationMaster->offersVideo();
    btnFreeCoins->setVisible(offered);
    btnFreeCoinsDisabled->setVisible(!offered);
}

void StateGameOverGpu::btnStart_onBegan(gpu::TouchEvent& event) {
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
    // The touch is stopped before the restart adds the game's events, so the tap on Start goes to
    // no further listener.
    event.stopImmediatePropagation();
    handleRestart();
}

void StateGameOverGpu::btnShop_onBegan() {
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
    hide();
    g.stateShopGpu->backToGameOver = true;
    g.stateShopGpu->show();
    // Cleared here because `showFromStateShop` leaves the message as it finds it.
    showMsgNewItems = false;
    msgNewItem->setVisible(false);
}

void StateGameOverGpu::btnFreeCoins_onBegan() {
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
    g.mainGpu->showStateGetFreeCoin("showStateGetFreeCoin_fromGameOver");
}

void StateGameOverGpu::btnRefresh_onBegan() {
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
    g.scoresManager->refresh();
}

void StateGameOverGpu::share(std::string_view service, std::string_view messageType) {
    shareRow.share(service, messageType, results.result.score);
}

void StateGameOverGpu::leaveForMainMenu() {
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
    // Read before `hide` clears it. After a game the playfield has to be put back behind the main
    // menu; from the leaderboard alone it is left as it is.
    const bool afterGame = shownAsGameOver;
    hide();
    if (afterGame) g.stateGameGpu->showAsBackgroud();
    g.stateMainGpu->show();
}

}  // namespace flitwen
