/*
 * Connects the ad mediation to the game: it supplies the base class with configurations cached on
 * the disk, adds an adapter where the settings hold the network's ids, and turns ad events into
 * effects in the game. The constructor runs init, which already reads g.disk and g.isOldDevice, so
 * both must be set before the object is made. Whatever the setters store passes through a filter
 * first, except the country. Video events end up in g.stateShopGpu, while the end of an
 * interstitial may bring the banner back.
 */
#include "app/MediationMasterFw.h"

#include <utility>

#include "app/Disk.h"
#include "app/G.h"
#include "app/Sharing.h"
#include "fw/shop/StateShopGpu.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/extensions/Vungle.h"
#include "platform/host/Settings.h"
#include "zel/SystemInfo.h"
#include "zel/mediation/AdColonyFullScreenAdapter.h"
#include "zel/mediation/AdmobDrovakBannerAdapter.h"
#include "zel/mediation/AdmobDrovakFullScreenAdapter.h"
#include "zel/mediation/VungleFullScreenAdapter.h"

namespace flitwen {

using platform::Value;

namespace {

// A Mac has no videos; so that both looks of a screen can be tried there, it tosses a coin.
constexpr double MAC_VIDEO_CHANCE = 0.5;
// Applies only when a country is saved: about four constructions in five then set useSavedCountry.
constexpr double SAVED_COUNTRY_CHANCE = 0.8;
// The part of a video that earns the free coins.
constexpr double REWARDED_FROM = 0.8;

// The networks that have adapters here: all that the save keeps of a configuration.
constexpr std::string_view VIDEO_NETWORKS[] = {zel::VungleFullScreenAdapter::NETWORK,
                                               zel::AdColonyFullScreenAdapter::NETWORK};
constexpr std::string_view BANNER_NETWORKS[] = {zel::AdmobDrovakBannerAdapter::NETWORK};
constexpr std::string_view FULL_NETWORKS[] = {zel::AdmobDrovakFullScreenAdapter::NETWORK};

// Returns a reference, not a copy. An empty text is how the setup methods below recognise an id
// that is not configured.
const std::string& setting(std::string_view key) {
    return platform::Settings::i().text(key);
}

}  // namespace

MediationMasterFw::MediationMasterFw() : g(G::i()) {
    init();
}

void MediationMasterFw::showBanner() {
    if (bannerMediation) bannerMediation->show(true);
}

void MediationMasterFw::hideBanner() {
    if (bannerMediation) bannerMediation->hide(true);
}

// On a Mac each call tosses again, so two calls in a row can disagree; a caller that needs one
// answer for a whole screen has to keep it.
bool MediationMasterFw::offersVideo() const {
    if (zel::SystemInfo::isOS_Mac()) return platform::Random::i().chance(MAC_VIDEO_CHANCE);
    return isVideoReady();
}

void MediationMasterFw::init() {
    // Old devices get neither banners nor interstitials; videos and the text stay on for every
    // device.
    enableBanner = enableFull = !g.isOldDevice;
    enableVideo = enableText = true;
    // Without a saved country this is false whatever the draw says. The draw comes first, so it
    // happens in either case.
    useSavedCountry =
        platform::Random::i().chance(SAVED_COUNTRY_CHANCE) && g.disk->mediationCountry();

    URL = setting("config_server.url");
    FILE_VIDEO = "default_video";
    FILE_BANNER = "default_banner";
    FILE_FULL = "default_full";
    FILE_TEXT = "flitwen_share_url";
    FILE_TEXT_DEFAULT_CONTENT = Sharing::defaultURL();
    keepOnlyWhatIsRead();
}

// An older build saved whole documents, of any size, and a link of any kind.
void MediationMasterFw::keepOnlyWhatIsRead() {
    // Each value is read and written back through its own setter, whose filter does the trimming.
    // A missing value is skipped, so it stays missing instead of being saved as an empty document.
    if (const Value video = savedVideo(); !video.isNull()) setSavedVideo(video);
    if (const Value banner = savedBanner(); !banner.isNull()) setSavedBanner(banner);
    if (const Value full = savedFull(); !full.isNull()) setSavedFull(full);
    // A saved link that is not accepted as a web address is replaced by the default link here.
    if (const std::optional<std::string> text = savedText()) setSavedText(*text);
}

std::optional<std::string> MediationMasterFw::savedCountry() const {
    return g.disk->mediationCountry();
}

std::optional<std::string> MediationMasterFw::savedText() const {
    return g.disk->mediationShareURL();
}

Value MediationMasterFw::savedBanner() const {
    return g.disk->mediationBanner();
}

Value MediationMasterFw::savedFull() const {
    return g.disk->mediationFull();
}

Value MediationMasterFw::savedVideo() const {
    return g.disk->mediationVideo();
}

// The one setter without a filter: the country is stored as it comes.
void MediationMasterFw::setSavedCountry(const std::string& value) {
    g.disk->setMediationCountry(value);
}

void MediationMasterFw::setSavedText(const std::string& value) {
    g.disk->setMediationShareURL(Sharing::acceptedURL(value));
}

void MediationMasterFw::setSavedBanner(const Value& value) {
    g.disk->setMediationBanner(zel::Adapter::keepRanks(value, BANNER_NETWORKS));
}

void MediationMasterFw::setSavedFull(const Value& value) {
    g.disk->setMediationFull(zel::Adapter::keepRanks(value, FULL_NETWORKS));
}

void MediationMasterFw::setSavedVideo(const Value& value) {
    g.disk->setMediationVideo(zel::Adapter::keepRanks(value, VIDEO_NETWORKS));
}

// Without a unit id no adapter is added, but the close handler is attached all the same.
void MediationMasterFw::setupFullMediation(zel::FullScreenMediation& mediation, const Value& data) {
    if (const std::string& unit = setting("ads.admob_interstitial_unit"); !unit.empty()) {
        zel::AdmobDrovakFullScreenAdapter::createAndAdd(data, mediation, unit);
    }
    mediation.onClose.add({this, &MediationMasterFw::fullMediation_onClose});
}

void MediationMasterFw::setupBannerMediation(zel::BannerMediation& mediation, const Value& data) {
    if (const std::string& unit = setting("ads.admob_banner_unit"); !unit.empty()) {
        zel::AdmobDrovakBannerAdapter::createAndAdd(data, mediation,
                                                    platform::AdMob::SIZE_SMART_BANNER, unit);
    }
    mediation.setAlign(zel::BannerMediationAlign::ALIGN_BOTTOM);
}

// The two networks are independent: either can be left out of the settings while the other still
// gets its adapter.
void MediationMasterFw::setupVideoMediation(zel::FullScreenMediation& mediation,
                                            const Value& data) {
    if (const std::string& app = setting("ads.vungle_app"); !app.empty()) {
        zel::VungleFullScreenAdapter::createAndAdd(data, mediation, {app},
                                                   platform::Vungle::ORIENTATION_ANY, false, false);
    }
    const std::string& app = setting("ads.adcolony_app");
    const std::string& zone = setting("ads.adcolony_zone");
    // AdColony needs both ids; one alone adds nothing.
    if (!app.empty() && !zone.empty()) {
        const std::string options = platform::concat("version=", G::VERSION_STR, ",store:google");
        zel::AdColonyFullScreenAdapter::createAndAdd(data, mediation, options, app, zone);
    }

    mediation.onLoaded.add([] { platform::log("[MediationMasterFw::videoMediation_onLoaded]"); });
    // Closing only informs the shop. The coins hang on the completion event, so closing a video
    // pays nothing by itself.
    mediation.onClose.add({this, &MediationMasterFw::videoMediation_onClose});
    mediation.onComplete.add({this, &MediationMasterFw::videoMediation_onComplete});
}

// Takes the text as the share link itself; setURL puts the default link in its place when it is
// not a web address.
void MediationMasterFw::doExtraWorkTextMediation(const std::string& txt) {
    Sharing::setURL(txt);
}

void MediationMasterFw::fullMediation_onClose() {
    // Reads and clears the flag in one step, so one request brings the banner back once, and a
    // later close without a new request shows nothing.
    if (std::exchange(showBannerOnFullMediationClose, false)) showBanner();
}

// Only the shop starts videos, so it exists by the time one ends.
void MediationMasterFw::videoMediation_onClose() {
    g.stateShopGpu->videoMediation_onClose();
}

void MediationMasterFw::videoMediation_onComplete(
    const zel::FullScreenAdapterCompleteEvent& event) {
    // The value is compared as a fraction, despite its name: 0.8 earns the coins, 0.79 does not.
    if (event.completePercentage >= REWARDED_FROM) {
        g.stateShopGpu->earnFreeCoins();
        g.stateShopGpu->updateFreeCoinStoreItems(true);
    }
}

}  // namespace flitwen
