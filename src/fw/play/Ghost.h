#pragma once

#include "platform/gpu/DisplayObject.h"
#include "zel/tweens/ManualEasyTweenBidi.h"

namespace flitwen {

// The ghost that rises from the bottom edge where the bird fell out of sight.
class Ghost {
public:
    explicit Ghost(gpu::DisplayObject& picture);

    void showGhost(double birdX);
    // Hides it, and silences it, wherever it is on its way.
    void stop();
    void update(double ds);

    // Cleared at the end of each game, which has one ghost.
    bool ghostShown = false;

private:
    gpu::DisplayObject& ghost;
    zel::ManualEasyTweenBidi ghostBidi;
};

}  // namespace flitwen
