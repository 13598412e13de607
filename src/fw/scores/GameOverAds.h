#pragma once

#include "platform/base/Trackable.h"

namespace flitwen {

class G;

// The advertising around the end of a game. A placement that does not exist is passed over.
class GameOverAds : public virtual platform::Trackable {
public:
    GameOverAds();

    void showBanner();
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
