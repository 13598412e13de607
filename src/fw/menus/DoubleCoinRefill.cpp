/*
 * Turns the time since the saved start of the period into coins. Stock and start time both live in
 * the save, so coins also fall due while the app is closed. update() can be called as often as
 * wanted, and changes nothing until a whole period has passed.
 */
#include "fw/menus/DoubleCoinRefill.h"

#include <algorithm>
#include <cmath>

#include "app/Disk.h"
#include "app/G.h"
#include "app/PushNotificationSpread.h"
#include "platform/base/Numbers.h"
#include "zel/utils/CurrentTime.h"
#include "zel/utils/TimeSpan.h"

namespace flitwen {
namespace {

// The notification of the n-th coin has this id plus n.
constexpr int localPushId = 9000;

}  // namespace

bool DoubleCoinRefill::update() {
    if (isFull()) return false;
    // A clock set back makes this negative, which adds no coins.
    const double due = std::floor(elapsedSeconds() / doubleCoinInterval);
    if (due < 1) return false;

    Disk& disk = *g.disk;
    // The new period starts now, not at the last whole one: after 1500 seconds two coins are due,
    // and the other 300 seconds do not count toward the next.
    disk.setDoubleCoinLastTime(zel::CurrentTime::get());
    disk.setDoubleCoinCur(
        platform::toInt(std::min<double>(disk.doubleCoinMax(), disk.doubleCoinCur() + due)));
    disk.save();
    handleLocalPush();
    return true;
}

bool DoubleCoinRefill::isFull() const {
    return g.disk->doubleCoinCur() >= g.disk->doubleCoinMax();
}

double DoubleCoinRefill::remainingSeconds() const {
    return std::max(0.0, doubleCoinInterval - elapsedSeconds());
}

void DoubleCoinRefill::handleLocalPush() {
    if (g.disk->doubleCoinCur() == doubleCoinLastCur) return;
    doubleCoinLastCur = g.disk->doubleCoinCur();
    cancelLocalPush();
    sendLocalPush();
}

void DoubleCoinRefill::cancelLocalPush() {
    if (!g.pushNotificationSpread) return;
    // Goes through the ids 9001 to 9000 plus the maximum, whether or not each was ever queued.
    for (int n = 1; n <= g.disk->doubleCoinMax(); ++n) {
        g.pushNotificationSpread->cancelLocalNotification(localPushId + n);
    }
}

double DoubleCoinRefill::elapsedSeconds() const {
    return (zel::CurrentTime::get() - g.disk->doubleCoinLastTime()) /
           zel::TimeSpan::MILLISECONDS_IN_SECOND;
}

}  // namespace flitwen
