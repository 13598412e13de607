#pragma once

#include <array>
#include <memory>

#include "platform/extensions/AdMob.h"
#include "platform/host/Timer.h"

namespace classic {
class Sprite;
}

namespace platform {

class StandInSheet;

// A network that reaches no service: its banner is a strip along an edge of the play area, its
// interstitial a card with a close button.
class AdMobStandIn : public AdMob, public virtual Trackable {
public:
    static constexpr double FETCH_SECONDS = 0.5;

    static AdMobStandIn& i();

    void init() override { ++timesInitialised; }

    void showBanner(std::string_view adUnitId, int size, int horizontalPosition,
                    int verticalPosition) override;
    void hideBanner() override;

    void cacheInterstitial(Slot slot, std::string_view adUnitId) override;
    void showInterstitial(Slot slot) override;

    // Without fill no banner shows and every fetch fails.
    bool hasFill = true;
    // Whether a cached interstitial fails when it is to be shown.
    bool failsToShow = false;
    int timesInitialised = 0;

private:
    struct Stock {
        Timer fetch;
        bool cached = false;
    };

    Stock& stock(Slot slot) { return stocks[slot == Slot::first ? 0 : 1]; }
    void finishFetch(Slot slot);
    void closeInterstitial(Slot slot);

    std::array<Stock, 2> stocks;
    std::shared_ptr<classic::Sprite> strip;
    std::shared_ptr<StandInSheet> sheet;
};

}  // namespace platform
