#pragma once

#include <vector>

#include "zel/tweens/TweenStep.h"

namespace flitwen {

class GameOverAds;
class GameOverLayout;
class ResultsBoard;

// The timeline with which the game-over screen comes in after a game. It ends on the places and
// sizes that the members have now.
std::vector<zel::TweenPage> gameOverEntryPages(GameOverLayout& screen, ResultsBoard& results,
                                               GameOverAds& ads);

}  // namespace flitwen
