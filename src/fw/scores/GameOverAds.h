#pragma once

#include "platform/base/Trackable.h"

namespace flitwen {

class G;

// What may interrupt the game-over screen as it comes in.
class GameOverAds : public virtual platform::Trackable {
public:
    GameOverAds();

    // The interstitial if one is due, else a house ad if one is ready, else the update dialog if a
    // newer version is known.
    void interrupt();

    // This game ends with an interstitial.
    bool showFullScreenAd = false;

private:
    void showInterstitial();

    G& g;
};

}  // namespace flitwen
