#pragma once

#include <memory>

#include "zel/debug/DebugPanelChildBase.h"

namespace zel {
class ColorPickPanel;
}

namespace flitwen {

class G;

// The cheat page: collisions, the save, the sound tools, coins, the background colour, the frame
// statistics, the ad networks and screenshots.
class DebugPanel1 : public zel::DebugPanelChildBase {
public:
    DebugPanel1();

private:
    using Pair = zel::DebugButtonHandlerPair;

    void close(Pair& pair);
    void toggleCollisions(Pair& pair);
    void clearSave(Pair& pair);
    void packSounds();
    void saveSounds(Pair& pair);
    void loadSounds(Pair& pair);
    void giveCoins(Pair& pair);
    void forceScore(Pair& pair);
    void toggleStats(Pair& pair);
    void nextBanner(Pair& pair);
    void nextFullScreenAd(Pair& pair);
    void nextVideo(Pair& pair);
    void toggleScreenshots(Pair& pair);

    void showColorPickPanel();
    void hideColorPickPanel();
    void applyPickedColor();

    G& g;
    Pair* pairSelectColor = nullptr;
    std::shared_ptr<zel::ColorPickPanel> colorPickPanel;
};

}  // namespace flitwen
