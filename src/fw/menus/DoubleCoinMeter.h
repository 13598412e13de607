#pragma once

#include <memory>
#include <optional>

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"

namespace flitwen {

class AmountTile;
class DoubleCoinRefill;
class G;

// The corner of the main menu that shows the double coins: the stock over its maximum, and the
// countdown and gauge of the next refill.
class DoubleCoinMeter {
public:
    // Declares its layout members on `owner`, whose import then fills them.
    DoubleCoinMeter(G& registry, gpu::Sprite& owner) : g(registry), screen(owner) {}

    // Once, after the import.
    void init();
    // The counter is drawn only when the stock has changed, unless it is forced.
    void draw(const DoubleCoinRefill& refill, bool forceUpdateStat);

private:
    void drawCountdown(double remaining);
    void drawCounter();

    G& g;
    gpu::Sprite& screen;
    platform::Member<gpu::Image> dcStat{screen, "dcStat"};
    platform::Member<gpu::Image> dcHelp{screen, "dcHelp"};
    platform::Member<gpu::Image> dcGauge{screen, "dcGauge"};
    platform::Member<gpu::TextField> dcRemainingTime{screen, "dcRemainingTime"};
    platform::Member<gpu::TextField> dcRemainingTimeShadow{screen, "dcRemainingTimeShadow"};
    std::shared_ptr<AmountTile> dcNumericStat;
    double dcGaugeWidth = 0;
    int lastDoubleCoinCur = -1;
    std::optional<int> lastSeconds;
};

}  // namespace flitwen
