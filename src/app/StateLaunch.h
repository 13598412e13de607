#pragma once

#include "platform/classic/Sprite.h"

namespace flitwen {

// The launch screen: art built into the program, with a bar that follows the start-up.
class StateLaunch : public classic::Sprite {
public:
    StateLaunch();

    // `ratio` is the share of the start-up that is done; not-a-number leaves the bar alone.
    void setProgress(double ratio);
    // Puts the title at that height in viewport units, beside the main menu's while they
    // cross-fade.
    void placeTitle(double y);

    platform::Member<classic::Sprite> msgTitle{*this, "msgTitle"};
    platform::Member<classic::Sprite> bar{*this, "bar"};
    platform::Member<classic::Sprite> barBack{*this, "barBack"};
    double barWidth = 0;
};

}  // namespace flitwen
