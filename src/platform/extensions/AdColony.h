#pragma once

#include <string_view>

#include "platform/base/Event.h"

namespace platform {

// A rewarded-video network that tells everything in status texts.
class AdColony {
public:
    struct Status {
        // Who speaks; the network's own statuses have LEVEL.
        std::string_view level;
        // Fields with "|" between them. The first is one of the codes below.
        std::string_view code;
    };

    static constexpr std::string_view LEVEL = "AdColony";
    static constexpr std::string_view AD_STARTED = "AdStarted";
    static constexpr std::string_view AD_FINISHED = "AdFinished";
    // The second field of these two is "true" or "false".
    static constexpr std::string_view AVAILABILITY_CHANGE = "AdAvailabilityChange";
    static constexpr std::string_view REWARD = "V4VCReward";

    // The run's network. On the desktop that is an AdColonyStandIn.
    static AdColony& i();

    virtual ~AdColony() = default;

    virtual void configure(std::string_view clientOptions, std::string_view appId,
                           std::string_view zoneId) = 0;
    virtual bool isRewardedVideoAvailable(std::string_view zoneId) const = 0;
    virtual void showRewardedVideo(bool askFirst, std::string_view zoneId) = 0;

    // A status comes from the extension object or from its native context.
    Event<const Status&> onStatus;
    Event<const Status&> onContextStatus;
};

}  // namespace platform
