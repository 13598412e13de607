#pragma once

#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace platform {

// A rewarded-video network that fetches by itself and is asked whether it has an ad.
class Vungle {
public:
    static constexpr int ORIENTATION_ANY = 0;

    // The run's network. On the desktop that is a VungleStandIn.
    static Vungle& i();

    virtual ~Vungle() = default;

    virtual void init(const std::vector<std::string>& appIds, int orientation,
                      bool locationEnabled) = 0;
    virtual void setAutoRotation(bool enabled) = 0;
    virtual std::string sdkVersion() const = 0;

    virtual bool isAdAvailable() const = 0;
    virtual void displayRewardedAd(bool canClose) = 0;

    Event<> onAdStarted;
    // The seconds watched, and the video's length.
    Event<double, double> onAdViewed;
    Event<> onAdFinished;
};

}  // namespace platform
