#include "fw/scores/GameOverAds.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/KiipHandlerBase.h"
#include "app/Main.h"
#include "app/MediationMasterFw.h"
#include "platform/base/Random.h"
#include "zel/SystemInfo.h"

namespace flitwen {

namespace {

// The desktop test platform has no videos, and offers one at random to show both buttons.
constexpr double DESKTOP_VIDEO_CHANCE = 0.5;

}  // namespace

GameOverAds::GameOverAds() : g(G::i()) {}

void GameOverAds::showBanner() {
    if (const auto& banner = g.mediationMaster->bannerMediation) banner->show(true);
}

bool GameOverAds::canOfferVideo() const {
    if (zel::SystemInfo::isOS_Mac()) return platform::Random::i().next() < DESKTOP_VIDEO_CHANCE;
    const auto& video = g.mediationMaster->videoMediation;
    return video && video->isReady();
}

void GameOverAds::interrupt() {
    if (showFullScreenAd && !g.kiipHandler->isPoptartDisplaying) {
        showInterstitial();
    } else if (!g.main->showHouseAd()) {
        g.main->checkAskVersionUpdate();
    }
}

void GameOverAds::showInterstitial() {
    showFullScreenAd = false;
    MediationMasterFw& master = *g.mediationMaster;
    const auto& banner = master.bannerMediation;
    master.showBannerOnFullMediationClose = banner && banner->isShown();
    if (banner) banner->hide(true);
    master.fullMediation->show(true);
    master.fullMediation->load();
}

}  // namespace flitwen
