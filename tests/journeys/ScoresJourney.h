#pragma once

#include <string>
#include <vector>

#include "Journey.h"
#include "app/G.h"
#include "fw/scores/StateGameOverGpu.h"

namespace test {

// A journey to the game-over screen and its leaderboard.
class ScoresJourney : public Journey {
protected:
    // How a game ended; the best score and the coins follow from the save data.
    struct Ending {
        int score = 0;
        bool doubleCoin = false;
        bool newItems = false;
    };

    static flitwen::G& g() { return flitwen::G::i(); }
    static flitwen::StateGameOverGpu& screen() { return *g().stateGameOverGpu; }

    // Also waits for the replies to the requests of the start-up.
    void launchWith(const ServerSettings& server);
    // Credits a game that was never flown, and shows the game-over screen for it.
    void endGame(const Ending& ending);

    // These take the name of a member of the game-over screen.
    drive::Node member(std::string_view name);
    bool shows(std::string_view name);
    void tap(std::string_view name);
};

}  // namespace test
