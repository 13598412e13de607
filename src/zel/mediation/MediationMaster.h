#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zel/mediation/BannerMediation.h"
#include "zel/mediation/FullScreenMediation.h"

namespace zel {

class CountryLocator;
class MediationLoader;

// Starts advertising: settles the country, fetches or reuses the document of each kind, and builds
// its mediation. A game derives from it to give the settings, the adapters and a place to save.
class MediationMaster : public virtual platform::Trackable {
public:
    MediationMaster();
    ~MediationMaster() override;

    // What the last start used; none or null when nothing is saved.
    virtual std::optional<std::string> savedCountry() const { return std::nullopt; }
    virtual std::optional<std::string> savedText() const { return std::nullopt; }
    virtual platform::Value savedBanner() const { return {}; }
    virtual platform::Value savedFull() const { return {}; }
    virtual platform::Value savedVideo() const { return {}; }
    virtual void setSavedCountry(const std::string&) {}
    virtual void setSavedText(const std::string&) {}
    virtual void setSavedBanner(const platform::Value&) {}
    virtual void setSavedFull(const platform::Value&) {}
    virtual void setSavedVideo(const platform::Value&) {}

    // Once. Kinds that reuse their saved document may be built before it returns.
    virtual void start();

    // Each is null until the configuration of its kind is in.
    std::unique_ptr<FullScreenMediation> videoMediation;
    std::unique_ptr<FullScreenMediation> fullMediation;
    std::unique_ptr<BannerMediation> bannerMediation;

    // Each is null unless it was needed.
    std::unique_ptr<CountryLocator> locator;
    std::unique_ptr<MediationLoader> videoMediationLoader;
    std::unique_ptr<MediationLoader> bannerMediationLoader;
    std::unique_ptr<MediationLoader> fullMediationLoader;
    std::unique_ptr<MediationLoader> textMediationLoader;

    bool enableVideo = false;
    bool enableBanner = false;
    bool enableFull = false;
    bool enableText = false;
    bool useSavedCountry = false;

    // The configuration server's base address, ending in "/", and the documents' base names.
    std::string URL;
    std::string FILE_VIDEO;
    std::string FILE_BANNER;
    std::string FILE_FULL;
    std::string FILE_TEXT;

    // For when no document can be fetched.
    std::string FILE_VIDEO_DEFAULT_CONTENT = R"({"adcolony":{"p":1,"w":1},"vungle":{"p":1,"w":1}})";
    std::string FILE_BANNER_DEFAULT_CONTENT =
        R"({"iad":{"p":1,"w":1},"admob":{"p":1,"w":1},"mmedia":{"p":1,"w":1}})";
    std::string FILE_FULL_DEFAULT_CONTENT = R"({"admob":{"p":1,"w":1}})";
    std::string FILE_TEXT_DEFAULT_CONTENT;

protected:
    // Each is given the new mediation, before its first load, and the configuration of its kind.
    virtual void setupFullMediation(FullScreenMediation&, const platform::Value&) {}
    virtual void setupBannerMediation(BannerMediation&, const platform::Value&) {}
    virtual void setupVideoMediation(FullScreenMediation&, const platform::Value&) {}
    virtual void doExtraWorkTextMediation(const std::string&) {}

private:
    struct Kind;

    void locator_onLocate();
    void startKinds(const std::optional<std::string>& country);
    void reuseOrFetch(const Kind& kind, const std::optional<std::string>& country);

    void startVideo(const platform::Value& data);
    void startBanner(const platform::Value& data);
    void startFull(const platform::Value& data);
    void startText(const platform::Value& data);
};

}  // namespace zel
