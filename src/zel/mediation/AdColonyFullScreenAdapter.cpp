/*
 * Offers AdColony's rewarded videos to the mediation. The first call of isReady or show configures
 * the extension and subscribes to its two status signals, and from then on the status texts drive
 * the reports of availability, start, reward and close. A load is answered either by a status that
 * announces a video or by the timer, which checks isReady.
 */
#include "zel/mediation/AdColonyFullScreenAdapter.h"

#include <utility>

#include "platform/base/Text.h"
#include "zel/mediation/FullScreenMediation.h"

namespace zel {

using platform::AdColony;

namespace {

constexpr double WAIT_MILLIS = 60000;

// Reads the second of the fields parted by '|'. "x|true" gives true; "x", "x|false" and "x|True"
// give false.
bool isSecondFieldTrue(std::string_view code) {
    const std::vector<std::string> fields = platform::split(code, '|');
    return fields.size() > 1 && fields[1] == "true";
}

}  // namespace

void AdColonyFullScreenAdapter::createAndAdd(const platform::Value& data,
                                             FullScreenMediation& mediation, std::string version,
                                             std::string appID, std::string v4vcZone) {
    const std::optional<Rank> rank = findRank(data, NETWORK);
    if (!rank) return;
    mediation.addAdapater(std::make_unique<AdColonyFullScreenAdapter>(
        std::move(version), std::move(appID), std::move(v4vcZone), rank->priority, rank->weight));
}

AdColonyFullScreenAdapter::AdColonyFullScreenAdapter(std::string inVersion, std::string inAppID,
                                                     std::string inZone, double inPriority,
                                                     double inWeight)
    : RewardedVideoAdapter(inPriority, inWeight),
      version(std::move(inVersion)),
      appID(std::move(inAppID)),
      v4vcZone(std::move(inZone)) {}

AdColony& AdColonyFullScreenAdapter::create() {
    // The exchange sets the flag and returns its old value, so the setup below runs on the first
    // call only. Later calls return the stored pointer; repeating the setup would add the handlers
    // again.
    if (std::exchange(created, true)) return *adColony;

    adColony = &AdColony::i();
    adColony->configure(version, appID, v4vcZone);
    adColony->onStatus.add({this, &AdColonyFullScreenAdapter::handleStatus});
    adColony->onContextStatus.add({this, &AdColonyFullScreenAdapter::handleStatus});
    return *adColony;
}

bool AdColonyFullScreenAdapter::isReady() {
    // Going through create means that even this question starts the extension if nothing has
    // before.
    return create().isRewardedVideoAvailable(v4vcZone);
}

void AdColonyFullScreenAdapter::load() {
    requestLoad(WAIT_MILLIS, 1);
}

void AdColonyFullScreenAdapter::show(bool) {
    create().showRewardedVideo(false, v4vcZone);
    requestShow();
}

void AdColonyFullScreenAdapter::handleStatus(const AdColony::Status& status) {
    if (status.level != AdColony::LEVEL) return;
    const auto mentions = [&](std::string_view word) {
        return status.code.find(word) != std::string_view::npos;
    };

    // A start must be the whole code, while the other words may stand anywhere in it, next to
    // further fields. The first match wins, so the order of the tests matters for a code that
    // contains two of them.
    if (status.code == AdColony::AD_STARTED) {
        handleAdStarted();
    } else if (mentions(AdColony::AVAILABILITY_CHANGE)) {
        // News that no video is available reports nothing here, which leaves a waiting load to the
        // timer.
        if (isSecondFieldTrue(status.code)) reportLoad(true);
    } else if (mentions(AdColony::AD_FINISHED)) {
        onClose.dispatch(*this);
    } else if (mentions(AdColony::REWARD)) {
        // Dispatched whether or not the reward was granted; the amount, 1 or 0, tells the two
        // apart.
        onComplete.dispatch({this, isSecondFieldTrue(status.code) ? 1.0 : 0.0});
    }
}

}  // namespace zel
