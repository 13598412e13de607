#pragma once

#include <string_view>

#include "platform/base/Event.h"

namespace platform {

// The banner and interstitial network. Its events arrive between frames or from inside a show.
class AdMob {
public:
    // Two interstitials can be kept ready at a time.
    enum class Slot { first = 1, second = 2 };

    // A banner's size and place are given as codes.
    static constexpr int SIZE_SMART_BANNER = 5;
    static constexpr int POSITION_TOP = 10;
    static constexpr int POSITION_BOTTOM = 12;
    static constexpr int POSITION_CENTER = 14;

    struct AdEvents {
        Event<> onShown;
        Event<> onShowFailed;
        // The player followed the ad, and that took them out of the app.
        Event<> onOpened;
        Event<> onLeftApp;
        Event<> onClosed;
    };

    struct InterstitialEvents : AdEvents {
        Event<> onCached;
        Event<> onCacheFailed;
    };

    // The run's network. On the desktop that is an AdMobStandIn.
    static AdMob& i();

    virtual ~AdMob() = default;

    virtual void init() = 0;

    virtual void showBanner(std::string_view adUnitId, int size, int horizontalPosition,
                            int verticalPosition) = 0;
    virtual void hideBanner() = 0;

    virtual void cacheInterstitial(Slot slot, std::string_view adUnitId) = 0;
    // Uses up the slot's cached interstitial.
    virtual void showInterstitial(Slot slot) = 0;

    AdEvents banner;
    InterstitialEvents& interstitial(Slot slot) { return slot == Slot::first ? first : second; }

private:
    InterstitialEvents first;
    InterstitialEvents second;
};

}  // namespace platform
