/*
 * Draws the score and the stock of double coins in one shared box, and fades one out as the other
 * comes in. A game runs through restart, startFlight and endFlight, while dropDoubleCoin sends a
 * separate coin picture falling from the stock. The stock is read from the disk object at each
 * redraw, so it must be changed there first.
 */
#include "fw/play/Counters.h"

#include <cmath>
#include <string>

#include "app/Disk.h"
#include "app/G.h"
#include "fw/catalogue/NumbersGpu.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"

namespace flitwen {
namespace {

constexpr int STOCK_GLYPHS = 4;

constexpr double SCORE_READY_SECONDS = 0.25;
constexpr double SCORE_IN_SECONDS = 1.5;
// Below nothing, so that the score shows only once the stock has gone.
constexpr double SCORE_IN_FROM_ALPHA = -1;
constexpr double SCORE_OUT_SECONDS = 0.45;
constexpr double STOCK_OUT_SECONDS = 0.55;
// Above full, so that the coin is seen to fall before it fades.
constexpr double COIN_FROM_ALPHA = 1.2;
// In heights of the coin.
constexpr double COIN_DROP = 1.5;

}  // namespace

Counters::Counters(PlayLayout& layout)
    : g(G::i()),
      numericScoreMarginX(std::trunc(layout.btnPause->x())),
      numericScoreMarginY(std::trunc(layout.btnPause->y())),
      numericScore(layout.emplaceChild<AmountTile>("numericScore")),
      numericDoubleCoin(layout.emplaceChild<AmountTile>("numericDoubleCoin", STOCK_GLYPHS)),
      bmpDoubleCoin(layout.emplaceChild<zel::GpuGameImage>(g.numbersGpu->number_11->texture(),
                                                           g.DEFAULT_SMOOTHING)) {
    bmpDoubleCoin->setScale(g.SCALE);
    bmpDoubleCoin->setVisible(false);
    bmpDoubleCoin->setName("bmpDoubleCoin");
}

void Counters::hide() {
    numericScore->setVisible(false);
    numericDoubleCoin->setVisible(false);
}

void Counters::restart() {
    updateScore(0);
    numericScore->setVisible(false);
    scoreFade.start(0, 1, SCORE_READY_SECONDS);
    stockFade.reset();
    updateNumericDoubleCoin();
}

void Counters::startFlight() {
    stockFade.out(STOCK_OUT_SECONDS);
    // At an even pace, a climb from -1 to 1 in 1.5 s passes 0 at 0.75 s, after the stock's fade of
    // 0.55 s.
    scoreFade.in(SCORE_IN_SECONDS, SCORE_IN_FROM_ALPHA);
}

void Counters::dropDoubleCoin() {
    // The redraw comes before the glyph is measured. The text is right-aligned, so going from *10
    // to *9 moves its first glyph to the right, and the coin must start from the new place.
    updateNumericDoubleCoin();
    const gpu::Image& glyph = *numericDoubleCoin->bmps.front();
    bmpDoubleCoin->setPosition(glyph.x(), glyph.y());
    bmpDoubleCoin->setVisible(true);
    // The fall lasts as long as the coin's fade, so both end together.
    g.metPool->pop()
        .init(bmpDoubleCoin, "y", zel::TF::RIO, glyph.y(),
              glyph.y() + COIN_DROP * bmpDoubleCoin->height(), STOCK_OUT_SECONDS)
        .start();
    coinFade.out(STOCK_OUT_SECONDS, COIN_FROM_ALPHA);
}

void Counters::endFlight() {
    scoreFade.out(SCORE_OUT_SECONDS);
}

void Counters::updateScore(int score) {
    numericScore->drawNumber(score, box(), AmountTile::HALIGN_RIGHT);
}

void Counters::updateNumericDoubleCoin() {
    numericDoubleCoin->draw('*' + std::to_string(g.disk->doubleCoinCur()), box(),
                            AmountTile::HALIGN_RIGHT);
}

// One digit high, from the left edge to the right margin.
platform::Rect Counters::box() const {
    // The box starts at 0, so its width is also its right edge: a viewport of 320 and a margin of
    // 8 end it at 312.
    return {0, numericScoreMarginY, g.VIEWPORT_WIDTH - numericScoreMarginX,
            g.numbersGpu->number_0->height() * g.SCALE};
}

}  // namespace flitwen
