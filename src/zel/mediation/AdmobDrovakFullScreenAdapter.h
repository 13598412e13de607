#pragma once

#include <string>

#include "platform/extensions/AdMob.h"
#include "zel/mediation/FullScreenAdapter.h"

namespace zel {

class FullScreenMediation;

// Interstitials of a network that fetches one on request, into one of its two slots.
class AdmobDrovakFullScreenAdapter : public FullScreenAdapter {
public:
    using Slot = platform::AdMob::Slot;

    // The network's key in a configuration.
    static constexpr std::string_view NETWORK = "admob";

    // Does nothing unless the configuration names NETWORK.
    static void createAndAdd(const platform::Value& data, FullScreenMediation& mediation,
                             std::string adUnitID, Slot id = Slot::first);

    AdmobDrovakFullScreenAdapter(std::string inAdUnitID, Slot inId, double inPriority,
                                 double inWeight);

    std::string_view className() const override { return "AdmobDrovakFullScreenAdapter"; }
    bool isReady() override;
    void load() override;
    // An interstitial can always be closed.
    void show(bool canClose) override;

    std::string adUnitID;
    Slot id;
    bool created = false;
    platform::AdMob* admob = nullptr;
    // An interstitial is fetched and not yet shown.
    bool cached = false;

private:
    platform::AdMob& create();
    void handleFetch(bool success);
};

}  // namespace zel
