/*
 * Keeps the free-coin rows in step with the current amount and the video offer, and silences music
 * and banner for the video itself.
 */
#include "fw/shop/FreeCoinOffer.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/MediationMasterFw.h"
#include "app/SoundPlayer.h"
#include "zel/mediation/BannerMediation.h"
#include "zel/mediation/FullScreenMediation.h"

namespace flitwen {

std::shared_ptr<SimpleNumericStoreItemGpu> FreeCoinOffer::createStoreItem_freeCoins(
    const StoreTemplates& templates) {
    return freeCoinStoreItems.emplace_back(std::make_shared<SimpleNumericStoreItemGpu>(templates));
}

void FreeCoinOffer::updateRows() {
    g.updateFreeCoin();
    const int amount = g.freeCoinSecret.getValue();
    const bool ready = g.mediationMaster->offersVideo();
    for (const auto& item : freeCoinStoreItems) {
        // Text is redrawn only on a change, so rows must be created before the first update; the
        // initial -1 makes that one draw.
        if (amount != lastFreeCoin) item->showAmount(amount);
        item->setVisible(ready);
        item->setTouchable(ready);
    }
    lastFreeCoin = amount;
}

void FreeCoinOffer::playVideo() {
    if (!g.mediationMaster->isVideoReady()) return;
    // The saved setting is left alone, which is what lets `restoreMusic` return to the player's
    // choice.
    SoundPlayer::i().setIsBgmOn(false);
    g.mediationMaster->hideBanner();
    g.mediationMaster->videoMediation->show(false);
}

void FreeCoinOffer::restoreMusic() {
    SoundPlayer::i().setIsBgmOn(g.disk->isBgmOn());
}

}  // namespace flitwen
