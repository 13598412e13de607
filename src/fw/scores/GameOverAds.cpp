/*
 * Chooses one interruption by priority and uses up the interstitial's flag when it is shown.
 */
#include "fw/scores/GameOverAds.h"

#include "app/G.h"
#include "app/KiipHandlerBase.h"
#include "app/Main.h"
#include "app/MediationMasterFw.h"

namespace flitwen {

GameOverAds::GameOverAds() : g(G::i()) {}

void GameOverAds::interrupt() {
    // While a poptart is up, the interstitial is passed over and its flag stays raised.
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
    // Noted before the banner is hidden, so that it returns only if it was up.
    master.showBannerOnFullMediationClose = banner && banner->isShown();
    master.hideBanner();
    master.fullMediation->show(true);
    master.fullMediation->load();
}

}  // namespace flitwen
