#pragma once

#include <string>
#include <vector>

#include "zel/mediation/RewardedVideoAdapter.h"

namespace platform {
class Vungle;
}

namespace zel {

class FullScreenMediation;

// Rewarded videos of a network that has to be asked again and again whether it has one.
class VungleFullScreenAdapter : public RewardedVideoAdapter {
public:
    // The network's key in a configuration.
    static constexpr std::string_view NETWORK = "vungle";

    // Does nothing unless the configuration names NETWORK.
    static void createAndAdd(const platform::Value& data, FullScreenMediation& mediation,
                             std::vector<std::string> appIDs, int orientation, bool locationEnabled,
                             bool autoRotationEnabled);

    VungleFullScreenAdapter(std::vector<std::string> inAppIDs, int inOrientation,
                            bool inLocationEnabled, bool inAutoRotationEnabled, double inPriority,
                            double inWeight);

    std::string_view className() const override { return "VungleFullScreenAdapter"; }
    bool isReady() override;
    void load() override;
    void show(bool canClose) override;

    std::vector<std::string> appIDs;
    int orientation;
    bool locationEnabled;
    bool autoRotationEnabled;

private:
    platform::Vungle& create();
    void onTimer() override;
    void onTimerComplete() override { reportLoad(false); }
    void handleAdViewed(double secondsWatched, double length);
};

}  // namespace zel
