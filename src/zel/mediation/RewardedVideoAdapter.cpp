#include "zel/mediation/RewardedVideoAdapter.h"

#include <utility>

namespace zel {

void RewardedVideoAdapter::requestLoad(double interval, int repeat) {
    loadRequested = true;
    if (!isReady()) return startTimer(interval, repeat);
    timer.stop();
    reportLoad(true);
}

void RewardedVideoAdapter::reportLoad(bool success) {
    if (std::exchange(loadRequested, false)) (success ? onLoaded : onLoadFail).dispatch(*this);
}

void RewardedVideoAdapter::handleAdStarted() {
    if (std::exchange(showRequested, false)) onShow.dispatch(*this);
}

}  // namespace zel
