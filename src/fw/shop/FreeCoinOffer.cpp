#include "fw/shop/FreeCoinOffer.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/MediationMasterFw.h"
#include "app/SoundPlayer.h"
#include "platform/base/Random.h"
#include "zel/SystemInfo.h"
#include "zel/mediation/BannerMediation.h"
#include "zel/mediation/FullScreenMediation.h"

namespace flitwen {
namespace {

// A Mac has no videos; so that both looks of the shop can be tried there, it tosses a coin.
constexpr double MAC_READY_CHANCE = 0.5;

}  // namespace

std::shared_ptr<SimpleNumericStoreItemGpu> FreeCoinOffer::createStoreItem_freeCoins(
    const StoreTemplates& templates) {
    return freeCoinStoreItems.emplace_back(std::make_shared<SimpleNumericStoreItemGpu>(templates));
}

void FreeCoinOffer::updateRows() {
    g.updateFreeCoin();
    const int amount = g.freeCoinSecret.getValue();
    const bool ready = zel::SystemInfo::isOS_Mac() ? platform::Random::i().next() < MAC_READY_CHANCE
                                                   : isVideoReady();
    for (const auto& item : freeCoinStoreItems) {
        if (amount != lastFreeCoin) item->showAmount(amount);
        item->setVisible(ready);
        item->setTouchable(ready);
    }
    lastFreeCoin = amount;
}

void FreeCoinOffer::playVideo() {
    if (!isVideoReady()) return;
    SoundPlayer::i().setIsBgmOn(false);
    if (const auto& banner = g.mediationMaster->bannerMediation) banner->hide(true);
    g.mediationMaster->videoMediation->show(false);
}

void FreeCoinOffer::restoreMusic() {
    SoundPlayer::i().setIsBgmOn(g.disk->isBgmOn());
}

bool FreeCoinOffer::isVideoReady() const {
    const auto& video = g.mediationMaster->videoMediation;
    return video && video->isReady();
}

}  // namespace flitwen
