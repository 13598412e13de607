#include "platform/extensions/VungleStandIn.h"

#include "platform/base/RunScoped.h"

namespace platform {

Vungle& Vungle::i() {
    return VungleStandIn::i();
}

VungleStandIn& VungleStandIn::i() {
    return runScoped<VungleStandIn>();
}

VungleStandIn::VungleStandIn() {
    video.onEnded.add({this, &VungleStandIn::handleEnd});
}

void VungleStandIn::init(const std::vector<std::string>& appIds, int, bool) {
    initialised = !appIds.empty();
}

void VungleStandIn::displayRewardedAd(bool canClose) {
    if (!isAdAvailable()) return;
    video.play(canClose);
    startReport.start(0, {this, [this] { onAdStarted.dispatch(); }});
}

void VungleStandIn::handleEnd(double secondsWatched) {
    // Viewed goes out before finished, so a listener to the finish can already have the seconds
    // watched.
    onAdViewed.dispatch(secondsWatched, VideoStandIn::LENGTH_SECONDS);
    onAdFinished.dispatch();
}

}  // namespace platform
