#include "fw/scores/ResultsBoard.h"

#include <algorithm>

#include "app/Disk.h"
#include "app/G.h"
#include "fw/scores/GameOverLayout.h"
#include "fw/scores/PopIn.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"

namespace flitwen {

namespace {

using zel::GpuNumericTile;
using zel::TF;

constexpr int PREPARED_GLYPHS = 5;
// Between glyphs, in art pixels.
constexpr double GAP = 2;
constexpr double TOTAL_GAP = 1;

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
    numericScore = addTile("numericScore");
    numericBestScore = addTile("numericBestScore");
    numericCoin = addTile("numericCoin");
    numericTotalCoin = addTile("numericTotalCoin");
    layout.msgNew->setVisible(false);
    buildPops();
}

ResultsBoard::Tile ResultsBoard::addTile(std::string_view name) {
    const Tile tile = layout.emplaceChild<GpuNumericTile>();
    tile->init(*g.numbersTileSourceGpu, g.DEFAULT_SMOOTHING, PREPARED_GLYPHS).setName(name);
    return tile;
}

void ResultsBoard::buildPops() {
    const double k = POP_GROWTH * layout.msgNew->scaleX();
    mtNewHighScore.addFromArray({{{layout.msgNew, "visible", true}}, fadeInPage(*layout.msgNew, 0)})
        .addFromArray(popPages(*layout.msgNew, 0, {k, k}, NEW_BEST_SHIFT));

    const double dip = COIN_DIP_DEPTH * layout.coinPlaceHolder->height();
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
    layout.msgNew->setVisible(false);
    layout.msgDoubleCoin->setVisible(false);
    numericCoin->setY(0);
}

void ResultsBoard::startCountUp() {
    drawScore(*numericBestScore, *layout.bestScorePlaceHolder, result.oldBest);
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

void ResultsBoard::update(double ds) {
    if (mtDoubleCoin.isPlaying) mtDoubleCoin.update(ds);
    if (mtNewHighScore.isPlaying) mtNewHighScore.update(ds);
}

platform::Property ResultsBoard::property(std::string_view name) {
    if (name != "number") return {};
    return platform::Property::of<&ResultsBoard::number, &ResultsBoard::setNumber>(*this);
}

void ResultsBoard::setNumber(int value) {
    if (value == lastNumber) return;
    lastNumber = value;

    if (const int score = std::min(result.score, value); score != lastScore) {
        lastScore = score;
        drawScore(*numericScore, *layout.scorePlaceHolder, score);
    }
    if (const int best = std::min(result.best, value); best > lastBest) {
        if (lastBest == result.oldBest) mtNewHighScore.start();
        lastBest = best;
        drawScore(*numericBestScore, *layout.bestScorePlaceHolder, best);
    }
    drawCoins(value);
    drawTotal(platform::wrappingAdd(g.disk->coins(), value - result.coin2));
}

void ResultsBoard::countUp_onOver() {
    if (result.coin1 != result.coin2) mtDoubleCoin.start();
}

void ResultsBoard::showDoubledCoins() {
    drawCoins(result.coin2);
    updateTotalCoin();
}

void ResultsBoard::drawScore(GpuNumericTile& tile, const gpu::DisplayObject& box, int value) {
    tile.renderInt(value);
    centre(tile, box, GpuNumericTile::VALIGN_TOP);
}

void ResultsBoard::drawCoins(int coins) {
    numericCoin->renderIntStr(platform::concat('@', coins), g.numbersTileSourceSpecialsGpu);
    centre(*numericCoin, *layout.coinPlaceHolder, GpuNumericTile::VALIGN_CENTER);
}

void ResultsBoard::drawTotal(int coins) {
    const platform::Rect box = layout.totalCoinPlaceHolder->bounds();
    numericTotalCoin->renderIntStr(platform::concat('@', coins), g.numbersTileSourceSpecialsGpu);
    numericTotalCoin->positionAlignUnscaled(
        box.x, box.y, box.width, box.height, GpuNumericTile::VALIGN_TOP,
        GpuNumericTile::HALIGN_RIGHT, TOTAL_GAP * g.SCALE, GpuNumericTile::VALIGN_CENTER, g.SCALE);
}

// A long number may be wider than its box.
void ResultsBoard::centre(GpuNumericTile& tile, const gpu::DisplayObject& box, int vAlignPerChar) {
    tile.positionAlignUnscaled(box.x() + box.width() / 2 - g.VIEWPORT_WIDTH, box.y(),
                               2 * g.VIEWPORT_WIDTH, box.height(), GpuNumericTile::VALIGN_TOP,
                               GpuNumericTile::HALIGN_CENTER, GAP * g.SCALE, vAlignPerChar,
                               g.SCALE);
}

}  // namespace flitwen
