#pragma once

#include <optional>
#include <string>

#include "platform/extensions/AdColony.h"
#include "platform/extensions/VideoStandIn.h"
#include "platform/host/Timer.h"

namespace platform {

// A network that reaches no service and plays the stand-in video. Only a video that was watched to
// its end is rewarded.
class AdColonyStandIn : public AdColony, public virtual Trackable {
public:
    static AdColonyStandIn& i();

    AdColonyStandIn();

    void configure(std::string_view clientOptions, std::string_view appId,
                   std::string_view zoneId) override;
    bool isRewardedVideoAvailable(std::string_view zoneId) const override;
    void showRewardedVideo(bool askFirst, std::string_view zoneId) override;

    // Announces the change once the network is configured.
    void setHasFill(bool value);

    std::string options;
    VideoStandIn video;

private:
    void announce(std::string_view code);
    void handleEnd(double secondsWatched);

    bool hasFill = true;
    std::optional<std::string> zone;
    Timer startReport;
};

}  // namespace platform
