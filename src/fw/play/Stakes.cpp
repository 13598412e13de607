/*
 * Carries one game's account through three calls that must come in order. `restart` notes what the
 * shop offers for the coins in hand, `start` may spend a double coin, and `settle` uses both
 * results to pay out and to fill the game-over screen.
 */
#include "fw/play/Stakes.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/KiipHandlerBase.h"
#include "fw/play/Score.h"
#include "fw/scores/StateGameOverGpu.h"
#include "fw/shop/StateShopGpu.h"
#include "zel/utils/CurrentTime.h"

namespace flitwen {
namespace {

constexpr int GAMES_PER_PLAYING_MOMENT = 5;

}  // namespace

Stakes::Stakes() : g(G::i()) {}

void Stakes::restart() {
    adPacing.countGame();
    countPurchasables = g.stateShopGpu->countPurchasable();
    usingDoubleCoin = false;
}

void Stakes::start() {
    ++numGamesPlayed;
    if (g.disk->doubleCoinCur() > 0) spendDoubleCoin();
}

void Stakes::settle(const Score& score) {
    g.flurryLogEvent("gameOver", {{"rawScore", score.raw()}});

    Disk& disk = *g.disk;
    const int points = score.value();
    // Read before the new best is written, because the game-over screen gets both.
    const int oldBest = disk.bestScore();
    const bool isNewHighScore = oldBest < points;
    if (isNewHighScore) disk.setBestScore(points);
    reportMoment(isNewHighScore);

    const int coins = usingDoubleCoin ? 2 * points : points;
    disk.addCoins(coins);

    // Counted after the coins are added: with 3 rows affordable at `restart` and 4 now, there is
    // something new to buy.
    const bool newItems = g.stateShopGpu->countPurchasable() > countPurchasables;
    g.stateGameOverGpu->show(points, disk.bestScore(), oldBest, isNewHighScore, coins,
                             usingDoubleCoin, newItems, adPacing.takeAd());
}

void Stakes::spendDoubleCoin() {
    Disk& disk = *g.disk;
    // The refill clock stands still while the stock is full.
    if (disk.doubleCoinCur() == disk.doubleCoinMax()) {
        // Going from 3 of 3 to 2 starts the clock now; going from 2 to 1 leaves it running, so the
        // refill under way loses no time.
        disk.setDoubleCoinLastTime(zel::CurrentTime::get());
    }
    disk.setDoubleCoinCur(disk.doubleCoinCur() - 1);
    usingDoubleCoin = true;
}

void Stakes::reportMoment(bool isNewHighScore) {
    if (isNewHighScore) {
        g.kiipHandler->saveMoment(KiipHandlerBase::MOMENT_ID_NEW_HIGHSCORE);
    } else if (numGamesPlayed % GAMES_PER_PLAYING_MOMENT == 0) {
        // Flights 5, 10 and 15 report this, unless a new best has taken the moment.
        g.kiipHandler->saveMoment(KiipHandlerBase::MOMENT_ID_GAME_PLAY);
    }
}

}  // namespace flitwen
