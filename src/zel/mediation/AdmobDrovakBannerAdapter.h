#pragma once

#include <string>

#include "zel/mediation/BannerAdapter.h"

namespace platform {
class AdMob;
}

namespace zel {

class BannerMediation;

// Banners of a network that fetches one when it is shown, so that a load always succeeds at once.
class AdmobDrovakBannerAdapter : public BannerAdapter {
public:
    // The network's key in a configuration.
    static constexpr std::string_view NETWORK = "admob";

    // Does nothing unless the configuration names NETWORK.
    static void createAndAdd(const platform::Value& data, BannerMediation& mediation, int size,
                             std::string adUnitID);

    AdmobDrovakBannerAdapter(int inSize, std::string inAdUnitID, double inPriority,
                             double inWeight);

    std::string_view className() const override { return "AdmobDrovakBannerAdapter"; }
    void show(bool animate) override;
    void hide(bool animate) override;
    void load() override;
    // The alignment takes effect at the next show.
    void updatePosition() override { create(); }
    double getHeight() override;

    std::string adUnitID;
    // Only kept: the banner shown is always the smart one.
    int size;
    bool created = false;
    platform::AdMob* admob = nullptr;

private:
    platform::AdMob& create();
};

}  // namespace zel
