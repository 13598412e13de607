#include "zel/mediation/VungleFullScreenAdapter.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/extensions/Vungle.h"
#include "zel/mediation/FullScreenMediation.h"

namespace zel {
namespace {

constexpr double POLL_MILLIS = 1000;
constexpr int POLL_COUNT = 60;

}  // namespace

void VungleFullScreenAdapter::createAndAdd(const platform::Value& data,
                                           FullScreenMediation& mediation,
                                           std::vector<std::string> appIDs, int orientation,
                                           bool locationEnabled, bool autoRotationEnabled) {
    const std::optional<Rank> rank = findRank(data, NETWORK);
    if (!rank) return;
    mediation.addAdapater(std::make_unique<VungleFullScreenAdapter>(
        std::move(appIDs), orientation, locationEnabled, autoRotationEnabled, rank->priority,
        rank->weight));
}

VungleFullScreenAdapter::VungleFullScreenAdapter(std::vector<std::string> inAppIDs,
                                                 int inOrientation, bool inLocationEnabled,
                                                 bool inAutoRotationEnabled, double inPriority,
                                                 double inWeight)
    : RewardedVideoAdapter(inPriority, inWeight),
      appIDs(std::move(inAppIDs)),
      orientation(inOrientation),
      locationEnabled(inLocationEnabled),
      autoRotationEnabled(inAutoRotationEnabled) {}

platform::Vungle& VungleFullScreenAdapter::create() {
    platform::Vungle& vungle = platform::Vungle::i();
    if (std::exchange(created, true)) return vungle;

    vungle.init(appIDs, orientation, locationEnabled);
    vungle.setAutoRotation(autoRotationEnabled);
    platform::log("[VungleFullScreenAdapter::create] version=", vungle.sdkVersion());
    vungle.onAdFinished.add({this, [this] { onClose.dispatch(*this); }});
    vungle.onAdStarted.add({this, [this] { handleAdStarted(); }});
    vungle.onAdViewed.add({this, &VungleFullScreenAdapter::handleAdViewed});
    return vungle;
}

bool VungleFullScreenAdapter::isReady() {
    return create().isAdAvailable();
}

void VungleFullScreenAdapter::load() {
    requestLoad(POLL_MILLIS, POLL_COUNT);
}

void VungleFullScreenAdapter::show(bool canClose) {
    create().displayRewardedAd(canClose);
    requestShow();
}

void VungleFullScreenAdapter::onTimer() {
    if (!isLoadRequested() || !isReady()) return;
    timer.stop();
    reportLoad(true);
}

void VungleFullScreenAdapter::handleAdViewed(double secondsWatched, double length) {
    onComplete.dispatch({this, secondsWatched / length});
}

}  // namespace zel
