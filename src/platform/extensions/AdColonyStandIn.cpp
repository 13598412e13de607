/*
 * Plays the part of the ad network with a local video and reports through onContextStatus. Calling
 * configure sets the zone, without which no video is available; showRewardedVideo then starts the
 * video and a timer that announces the start, and the end of the video leads to handleEnd.
 */
#include "platform/extensions/AdColonyStandIn.h"

#include "platform/base/RunScoped.h"
#include "platform/base/Text.h"

namespace platform {

AdColony& AdColony::i() {
    return AdColonyStandIn::i();
}

AdColonyStandIn& AdColonyStandIn::i() {
    return runScoped<AdColonyStandIn>();
}

AdColonyStandIn::AdColonyStandIn() {
    video.onEnded.add({this, &AdColonyStandIn::handleEnd});
}

void AdColonyStandIn::configure(std::string_view clientOptions, std::string_view,
                                std::string_view zoneId) {
    options = clientOptions;
    zone = zoneId;
}

bool AdColonyStandIn::isRewardedVideoAvailable(std::string_view zoneId) const {
    // An unset zone equals no text, so this is false until configure was called.
    return zone == zoneId && hasFill && !video.playing();
}

void AdColonyStandIn::showRewardedVideo(bool, std::string_view zoneId) {
    if (!isRewardedVideoAvailable(zoneId)) return;
    video.play(false);
    startReport.start(0, {this, [this] { announce(AD_STARTED); }});
}

void AdColonyStandIn::setHasFill(bool value) {
    hasFill = value;
    // Gives, for example, "AdAvailabilityChange|true|" and then the zone.
    if (zone) announce(concat(AVAILABILITY_CHANGE, '|', hasFill, '|', *zone));
}

void AdColonyStandIn::announce(std::string_view code) {
    onContextStatus.dispatch({LEVEL, code});
}

void AdColonyStandIn::handleEnd(double secondsWatched) {
    // The reward status goes out before the finish, and also for a video that was cut short, then
    // with "false".
    announce(concat(REWARD, '|', secondsWatched >= VideoStandIn::LENGTH_SECONDS));
    announce(AD_FINISHED);
}

}  // namespace platform
