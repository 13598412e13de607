/*
 * Grants an ad once both countdowns have run out and the mediation has one ready, then restarts
 * both countdowns.
 */
#include "fw/play/FullScreenAdPacing.h"

#include "app/G.h"
#include "app/MediationMasterFw.h"

namespace flitwen {

bool FullScreenAdPacing::takeAd() {
    if (fullScreenAdGameCount > 0 || fullScreenAdGameRemainingTime > 0) return false;
    const auto& ads = G::i().mediationMaster->fullMediation;
    if (!ads || !ads->isReady()) return false;
    *this = {};
    return true;
}

}  // namespace flitwen
