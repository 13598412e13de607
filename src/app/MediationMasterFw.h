#pragma once

#include "zel/mediation/MediationMaster.h"

namespace flitwen {

class G;

// The game's advertising: its documents and networks, the save data as their cache, and what an ad
// means to the rest of the game (free coins, the banner's return, the share link).
class MediationMasterFw : public zel::MediationMaster {
public:
    MediationMasterFw();

    std::optional<std::string> savedCountry() const override;
    std::optional<std::string> savedText() const override;
    platform::Value savedBanner() const override;
    platform::Value savedFull() const override;
    platform::Value savedVideo() const override;
    void setSavedCountry(const std::string& value) override;
    void setSavedText(const std::string& value) override;
    void setSavedBanner(const platform::Value& value) override;
    void setSavedFull(const platform::Value& value) override;
    void setSavedVideo(const platform::Value& value) override;

    // Both animate, and do nothing while there is no banner placement.
    void showBanner();
    void hideBanner();

    bool isVideoReady() const { return videoMediation && videoMediation->isReady(); }
    // Whether a screen should offer free coins now.
    bool offersVideo() const;

    // Set by whoever hides a wanted banner for an interstitial; cleared when that closes.
    bool showBannerOnFullMediationClose = false;

private:
    void init();
    void keepOnlyWhatIsRead();

    void setupFullMediation(zel::FullScreenMediation& mediation,
                            const platform::Value& data) override;
    void setupBannerMediation(zel::BannerMediation& mediation,
                              const platform::Value& data) override;
    void setupVideoMediation(zel::FullScreenMediation& mediation,
                             const platform::Value& data) override;
    void doExtraWorkTextMediation(const std::string& txt) override;

    void fullMediation_onClose();
    void videoMediation_onClose();
    void videoMediation_onComplete(const zel::FullScreenAdapterCompleteEvent& event);

    G& g;
};

}  // namespace flitwen
