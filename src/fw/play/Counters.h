#pragma once

#include <memory>

#include "fw/AmountTile.h"
#include "fw/Fade.h"
#include "fw/play/PlayLayout.h"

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
    platform::Rect box() const;

    G& g;
    const double numericScoreMarginX;
    const double numericScoreMarginY;
    const std::shared_ptr<AmountTile> numericScore;
    const std::shared_ptr<AmountTile> numericDoubleCoin;
    const std::shared_ptr<zel::GpuGameImage> bmpDoubleCoin;
    Fade scoreFade{*numericScore};
    Fade stockFade{*numericDoubleCoin};
    Fade coinFade{*bmpDoubleCoin};
};

}  // namespace flitwen
