#pragma once

#include <string>

#include "platform/base/Trackable.h"

namespace flitwen {

// What the game-over screen asks of the leaderboard. This base does nothing, so the screens run
// without the online part.
class ScoresManagerBase : public virtual platform::Trackable {
public:
    // Once a game, at its end.
    virtual void updateScore(int /*score*/, bool /*isNewHighScore*/) {}
    virtual void refresh() {}
    // The list was dragged past its first row, or past its last.
    virtual void loadMoreFront() {}
    virtual void loadMoreEnd() {}

    std::string playerID;
};

}  // namespace flitwen
