#pragma once

#include <memory>

#include "fw/Fade.h"
#include "fw/play/PlayLayout.h"
#include "zel/gpu/display/GpuNumericTile.h"

namespace flitwen {

// The top right corner of the play screen: the stock of double coins before a flight, and the
// score during it. Both mirror the pause button's margins.
class Counters {
public:
    // Adds the counters on top of the layout.
    explicit Counters(PlayLayout& layout);

    void hide();
    // The stock shows, and the score, at 0, does not.
    void restart();
    // The score takes the place of the stock.
    void startFlight();
    // A coin drops out of the stock, which is one less by now.
    void dropDoubleCoin();
    void endFlight();

    void updateScore(int score);
    void updateNumericDoubleCoin();

private:
    using Tile = zel::GpuNumericTile;

    void align(Tile& tile, int vAlignPerChar) const;

    G& g;
    const int numericScoreMarginX;
    const int numericScoreMarginY;
    const std::shared_ptr<Tile> numericScore;
    const std::shared_ptr<Tile> numericDoubleCoin;
    const std::shared_ptr<zel::GpuGameImage> bmpDoubleCoin;
    Fade scoreFade{*numericScore};
    Fade stockFade{*numericDoubleCoin};
    Fade coinFade{*bmpDoubleCoin};
};

}  // namespace flitwen
