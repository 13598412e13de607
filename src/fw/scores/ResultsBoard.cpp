/*
 * Counts the game's result up on the game-over screen by tweening the property "number" from 0 to
 * the undoubled coins. Each new value passes through setNumber, which redraws the score, best
 * score, coins and total, and starts the new-best pop. When the count ends, the double-coin pop
 * starts if the credited amount differs. A game needs reset first, which stores the result, then
 * startCountUp; the pops advance only through update.
 */
#include "fw/scores/ResultsBoard.h"

#include <algorithm>

#include "app/Disk.h"
#include "app/G.h"
#include "fw/scores/GameOverLayout.h"
#include "fw/scores/PopIn.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"

namespace flitwen {

namespace {

using zel::TF;

constexpr double TOTAL_GAP = 1;  // between glyphs, in art pixels

// A game of 40 coins counts for 1.2 seconds; from 67 coins on the cap of 2 seconds holds.
constexpr double SECONDS_PER_POINT = 0.03;
constexpr double MAX_COUNT_SECONDS = 2;

constexpr double POP_GROWTH = 0.5;
constexpr double NEW_BEST_SHIFT = 0.25;

// Seconds after the end of the count-up.
constexpr double DOUBLE_MARK_AT = 0.2;
constexpr double COIN_DIP_AT = 0.35;
constexpr double DOUBLED_COINS_AT = 0.45;
constexpr double COIN_DIP_SECONDS = 0.2;
constexpr double COIN_DIP_DEPTH = 0.2;  // of the height of its box

}  // namespace

ResultsBoard::ResultsBoard(GameOverLayout& screen) : g(G::i()), layout(screen) {
    numericScore = layout.emplaceChild<AmountTile>("numericScore");
    numericBestScore = layout.emplaceChild<AmountTile>("numericBestScore");
    numericCoin = layout.emplaceChild<AmountTile>("numericCoin");
    numericTotalCoin = layout.emplaceChild<AmountTile>("numericTotalCoin");
    layout.msgNew->setVisible(false);
    // Comes after the tiles are made, because the double-coin timeline takes numericCoin as a
    // target.
    buildPops();
}

// Both timelines are built once and replayed for each game. The marks' scales and positions are
// read here, so moving a mark afterwards would not move where its pop ends.
void ResultsBoard::buildPops() {
    const double k = POP_GROWTH * layout.msgNew->scaleX();
    mtNewHighScore.addFromArray({{{layout.msgNew, "visible", true}}, fadeInPage(*layout.msgNew, 0)})
        .addFromArray(popPages(*layout.msgNew, 0, {k, k}, NEW_BEST_SHIFT));

    const double dip = COIN_DIP_DEPTH * layout.coinPlaceHolder->height();
    // The pages run side by side, timed from the end of the count. The coin number sinks from 0.35
    // to 0.55 seconds and then rises, and the doubled amount replaces the old one at 0.45, during
    // the sinking.
    mtDoubleCoin
        .addFromArray({
            {DOUBLE_MARK_AT, {layout.msgDoubleCoin, "visible", true}},
            fadeInPage(*layout.msgDoubleCoin, DOUBLE_MARK_AT),
            {COIN_DIP_AT,
             {numericCoin, "y", TF::RI, 0, dip, COIN_DIP_SECONDS},
             {numericCoin, "y", TF::RO, dip, 0, COIN_DIP_SECONDS}},
            {DOUBLED_COINS_AT, {this, &ResultsBoard::showDoubledCoins}},
        })
        .addFromArray(popPages(*layout.msgDoubleCoin, DOUBLE_MARK_AT, {k, k}, k / 2));
}

void ResultsBoard::reset(const GameResult& newResult) {
    result = newResult;
    countUp.stop();
    mtNewHighScore.stop();
    mtDoubleCoin.stop();
    hideMarks();
    // A dip that was stopped halfway would leave the number lowered.
    numericCoin->setY(0);
}

void ResultsBoard::hideMarks() {
    layout.msgNew->setVisible(false);
    layout.msgDoubleCoin->setVisible(false);
}

void ResultsBoard::startCountUp() {
    drawBest(result.oldBest);
    // Empty, not 0, so that a first value of 0 is drawn too and replaces the numbers of the last
    // game.
    lastNumber.reset();
    lastScore.reset();
    lastBest = result.oldBest;

    const double seconds = std::min(MAX_COUNT_SECONDS, SECONDS_PER_POINT * result.coin1);
    countUp = g.metPool->pop()
                  .init(this, "number", TF::NONE_INOUT, 0, result.coin1, seconds)
                  .onOver_add({this, &ResultsBoard::countUp_onOver})
                  .start();
}

void ResultsBoard::updateTotalCoin() {
    drawTotal(g.disk->coins());
}

void ResultsBoard::redrawTotalCoin() {
    // The saved coins already include coin2. With 130 saved, coin2 30 and 10 coins counted so far,
    // the total shows 110.
    drawTotal(platform::wrappingAdd(g.disk->coins(), lastCoins - result.coin2));
}

void ResultsBoard::update(double ds) {
    if (mtDoubleCoin.isPlaying) mtDoubleCoin.update(ds);
    if (mtNewHighScore.isPlaying) mtNewHighScore.update(ds);
}

// The tween finds the counter by this name; other names get an empty property.
platform::Property ResultsBoard::property(std::string_view name) {
    if (name != "number") return {};
    return platform::Property::of<&ResultsBoard::number, &ResultsBoard::setNumber>(*this);
}

void ResultsBoard::setNumber(int value) {
    if (value == lastNumber) return;
    lastNumber = value;

    if (const int score = std::min(result.score, value); score != lastScore) {
        lastScore = score;
        numericScore->drawNumber(score, layout.scorePlaceHolder->bounds(),
                                 AmountTile::HALIGN_CENTER);
    }
    // lastBest still equals oldBest only until the first rise, so the mark starts once a game.
    // With oldBest 10 and best 15, that happens at the first value above 10.
    if (const int best = std::min(result.best, value); best > lastBest) {
        if (lastBest == result.oldBest) mtNewHighScore.start();
        lastBest = best;
        drawBest(best);
    }
    drawCoins(value);
    redrawTotalCoin();
}

void ResultsBoard::countUp_onOver() {
    if (result.coin1 != result.coin2) mtDoubleCoin.start();
}

void ResultsBoard::showDoubledCoins() {
    // Sets lastCoins to coin2 as well, so a later redrawTotalCoin shows the full saved amount.
    drawCoins(result.coin2);
    updateTotalCoin();
}

void ResultsBoard::drawBest(int best) {
    numericBestScore->drawNumber(best, layout.bestScorePlaceHolder->bounds(),
                                 AmountTile::HALIGN_CENTER);
}

void ResultsBoard::drawCoins(int coins) {
    lastCoins = coins;
    numericCoin->drawCoins(coins, layout.coinPlaceHolder->bounds(), AmountTile::HALIGN_CENTER);
}

void ResultsBoard::drawTotal(int coins) {
    numericTotalCoin->drawCoins(coins, layout.totalCoinPlaceHolder->bounds(),
                                AmountTile::HALIGN_RIGHT, TOTAL_GAP);
}

}  // namespace flitwen
