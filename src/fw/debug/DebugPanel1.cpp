/*
 * Builds the cheat page: the constructor makes the buttons and binds them to handlers that act
 * directly on the live objects in G. Many handlers recolour their button, which shows that the
 * press arrived. The colour picker is made once, attached to the page while in use, and passes its
 * result on to each place that keeps the background colour.
 */
#include "fw/debug/DebugPanel1.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/MediationMasterFw.h"
#include "fw/debug/DebugPanel.h"
#include "fw/play/StateGameGpu.h"
#include "fw/shop/StateShopGpu.h"
#include "platform/base/Text.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Engine.h"
#include "zel/displays/ColorPickPanel.h"
#include "zel/math/MathUtil.h"
#include "zel/sounds/SoundPackManager.h"
#include "zel/utils/ScreenshotTaker.h"

namespace flitwen {
namespace {

// This and the score bounds only prefill the inputs; the handlers take whatever the input holds
// when the button is pressed.
constexpr int SUGGESTED_COINS = 1000;
constexpr int SUGGESTED_SCORE_MIN = 100;
constexpr int SUGGESTED_SCORE_MAX = 200;
constexpr double SCREENSHOT_INTERVAL = 1;  // seconds
// The statistics lie beneath the overlay, so they go into the gap between its pages and its tabs.
constexpr platform::Point STATS_CORNER{8, 370};

// Gives "충돌1" while collisions are on and "충돌0" while they are off.
std::string collisionsLabel(bool on) {
    return platform::concat("충돌", on ? 1 : 0);
}

// For pairs made by addBtnAndInput(), whose input holds the number.
int inputNumber(const zel::DebugButtonHandlerPair& pair) {
    return platform::toInt(platform::textToNumber(pair.input->text()));
}

// A placement exists only once its configuration is in, and never on a desktop.
template <class Placement>
void nextNetwork(G& g, std::unique_ptr<Placement> zel::MediationMaster::*placement) {
    // The member pointer picks the placement, so one pair of null checks serves all three ad
    // buttons. Without a master or a placement the press moves nothing on.
    zel::MediationMaster* master = g.mediationMaster.get();
    if (master && master->*placement) (master->*placement)->next();
}

}  // namespace

DebugPanel1::DebugPanel1() : g(G::i()) {
    const int score = zel::MathUtil::randomInt(SUGGESTED_SCORE_MIN, SUGGESTED_SCORE_MAX);

    addBtn("--X--", {this, &DebugPanel1::close});
    // The first label takes it that collisions start switched on; later ones are read from the
    // flag.
    addBtn(collisionsLabel(true), {this, &DebugPanel1::toggleCollisions});
    addBtn("세이브삭제", {this, &DebugPanel1::clearSave});
    addBtn("사운드 팩킹", {this, &DebugPanel1::packSounds});
    addBtn("사운드 저장", {this, &DebugPanel1::saveSounds});
    addBtn("사운드 로드", {this, &DebugPanel1::loadSounds});
    addBtnAndInput("코인획득", std::to_string(SUGGESTED_COINS), {this, &DebugPanel1::giveCoins});
    addBtnAndInput("점수지정", std::to_string(score), {this, &DebugPanel1::forceScore});
    addBtn("색깔지정", nullptr);
    // The button before this one is a caption without a handler. This one has no label and serves
    // as the swatch that shows the current colour and opens the picker. Its address is kept while
    // more buttons are added, so the pairs must stay where they are in memory.
    pairSelectColor = &addBtn("", {this, &DebugPanel1::showColorPickPanel});
    addBtn("FPS", {this, &DebugPanel1::toggleStats});
    addBtn("다음 배너광고", {this, &DebugPanel1::nextBanner});
    addBtn("다음 풀광고", {this, &DebugPanel1::nextFullScreenAd});
    addBtn("다음 동영상광고", {this, &DebugPanel1::nextVideo});
    addBtn("스샷", {this, &DebugPanel1::toggleScreenshots});

    pairSelectColor->btn->setName("swatch");
    pairSelectColor->btn->setBackgroundColor(g.bgColor);
    colorPickPanel = std::make_shared<zel::ColorPickPanel>();
    colorPickPanel->btnOK->onClick.add({this, &DebugPanel1::applyPickedColor});
    colorPickPanel->btnCancel->onClick.add({this, &DebugPanel1::hideColorPickPanel});
}

void DebugPanel1::close(Pair& pair) {
    pair.setBtnRandomColor();
    // Hides the whole overlay, not just this page.
    g.debugPanel->setVisible(false);
}

void DebugPanel1::toggleCollisions(Pair& pair) {
    g.checkHit = !g.checkHit;
    pair.btn->setLabel(collisionsLabel(g.checkHit));
}

void DebugPanel1::clearSave(Pair& pair) {
    pair.setBtnRandomColor();
    g.disk->clear();
    // Saved at once, so the cleared state does not wait for the next save.
    g.disk->save(true);
}

void DebugPanel1::packSounds() {
    g.spm->packSounds();
}

void DebugPanel1::saveSounds(Pair& pair) {
    pair.setBtnRandomColor();
    g.spm->saveSounds();
}

void DebugPanel1::loadSounds(Pair& pair) {
    pair.setBtnRandomColor();
    g.spm->loadSounds(true);
    g.spm->loadSounds(false);
}

void DebugPanel1::giveCoins(Pair& pair) {
    pair.setBtnRandomColor();
    g.disk->addCoins(inputNumber(pair));
    g.disk->save();
    // The shop screen is made later than this page and may not exist yet. If it does, its coin
    // count has to be told of the new sum.
    if (g.stateShopGpu) g.stateShopGpu->updateCoins();
}

void DebugPanel1::forceScore(Pair& pair) {
    pair.setBtnRandomColor();
    // Kept in G only; this handler writes nothing to the save.
    g.forceScore = inputNumber(pair);
}

void DebugPanel1::toggleStats(Pair& pair) {
    pair.setBtnRandomColor();
    // The corner is given in this page's coordinates, so it is converted at each press to where
    // the page then lies.
    g.gpu->setShowStats(!g.gpu->showStats(), localToGlobal(STATS_CORNER));
}

void DebugPanel1::nextBanner(Pair& pair) {
    pair.setBtnRandomColor();
    nextNetwork(g, &zel::MediationMaster::bannerMediation);
}

void DebugPanel1::nextFullScreenAd(Pair& pair) {
    pair.setBtnRandomColor();
    nextNetwork(g, &zel::MediationMaster::fullMediation);
}

void DebugPanel1::nextVideo(Pair& pair) {
    pair.setBtnRandomColor();
    nextNetwork(g, &zel::MediationMaster::videoMediation);
}

void DebugPanel1::toggleScreenshots(Pair& pair) {
    pair.setBtnRandomColor();
    // The start-up makes the screenshot taker some frames after this page.
    if (!g.shotTaker) return;
    g.shotTaker->turnAutoShot(!g.shotTaker->isAutoShotTurnedOn(), SCREENSHOT_INTERVAL);
}

void DebugPanel1::showColorPickPanel() {
    // Starts the picker from the current background, not from a colour that was tried and
    // cancelled earlier.
    colorPickPanel->color->setBackgroundColor(g.bgColor);
    addChild(colorPickPanel);
}

void DebugPanel1::hideColorPickPanel() {
    platform::Application::i().requestGarbageCollection();
    colorPickPanel->removeFromParent();
}

void DebugPanel1::applyPickedColor() {
    hideColorPickPanel();
    // Hiding only detaches the picker. This page still owns it, so the chosen colour can be read
    // afterwards.
    g.bgColor = colorPickPanel->color->backgroundColor();
    // The stage, the play screen's sky and the swatch each hold their own copy of the colour; one
    // left out would keep showing the old one.
    g.stage->color = g.bgColor;
    g.stateGameGpu->setSkyColor(g.bgColor);
    pairSelectColor->btn->setBackgroundColor(g.bgColor);
}

}  // namespace flitwen
