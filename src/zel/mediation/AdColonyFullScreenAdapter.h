#pragma once

#include <string>

#include "platform/extensions/AdColony.h"
#include "zel/mediation/RewardedVideoAdapter.h"

namespace zel {

class FullScreenMediation;

// Rewarded videos of a network that announces, in status texts, when it has one.
class AdColonyFullScreenAdapter : public RewardedVideoAdapter {
public:
    // The network's key in a configuration.
    static constexpr std::string_view NETWORK = "adcolony";

    // Does nothing unless the configuration names NETWORK.
    static void createAndAdd(const platform::Value& data, FullScreenMediation& mediation,
                             std::string version, std::string appID, std::string v4vcZone);

    AdColonyFullScreenAdapter(std::string inVersion, std::string inAppID, std::string inZone,
                              double inPriority, double inWeight);

    std::string_view className() const override { return "AdColonyFullScreenAdapter"; }
    bool isReady() override;
    void load() override;
    // The network decides whether its video can be closed.
    void show(bool canClose) override;

    platform::AdColony* adColony = nullptr;
    // The client options.
    std::string version;
    std::string appID;
    std::string v4vcZone;

private:
    platform::AdColony& create();
    void onTimerComplete() override { reportLoad(isReady()); }
    void handleStatus(const platform::AdColony::Status& status);
};

}  // namespace zel
