#pragma once

#include "platform/extensions/VideoStandIn.h"
#include "platform/extensions/Vungle.h"
#include "platform/host/Timer.h"

namespace platform {

// A network that reaches no service and plays the stand-in video.
class VungleStandIn : public Vungle, public virtual Trackable {
public:
    static VungleStandIn& i();

    VungleStandIn();

    void init(const std::vector<std::string>& appIds, int orientation,
              bool locationEnabled) override;
    void setAutoRotation(bool) override {}
    std::string sdkVersion() const override { return "stand-in"; }

    // Three conditions must hold together, so a request to display during a playing video is
    // dropped.
    bool isAdAvailable() const override { return initialised && hasFill && !video.playing(); }
    void displayRewardedAd(bool canClose) override;

    // Public and independent of init: clearing it makes the network report no ad.
    bool hasFill = true;
    VideoStandIn video;

private:
    void handleEnd(double secondsWatched);

    bool initialised = false;
    Timer startReport;
};

}  // namespace platform
