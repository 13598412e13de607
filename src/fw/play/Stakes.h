#pragma once

#include "fw/play/FullScreenAdPacing.h"

namespace flitwen {

class G;
class Score;

// What a game costs and earns: a double coin at its start; the best score and coins at its end,
// which it hands to the game-over screen. It changes the save data, and leaves saving to that
// screen.
class Stakes {
public:
    Stakes();

    // A game was made ready.
    void restart();
    // Its flight begins, on a double coin if there is one.
    void start();
    void settle(const Score& score);

    bool usingDoubleCoin = false;
    FullScreenAdPacing adPacing;

private:
    void spendDoubleCoin();
    void reportMoment(bool isNewHighScore);

    G& g;
    // How many rows of the shop the player could afford before this game.
    int countPurchasables = 0;
    // Flights since the launch.
    int numGamesPlayed = 0;
};

}  // namespace flitwen
