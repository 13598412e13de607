/*
 * Holds notification requests in a ring whose items come from a pool. Both public calls fill an
 * Item and pass it to enqueue, which writes at tail, while update gives back the item at head. The
 * ring is empty when head equals tail.
 */
#include "app/PushNotificationSpread.h"

#include "platform/base/Log.h"

namespace flitwen {

PushNotificationSpread::PushNotificationSpread() {
    pool.setClass();
    pool.prepare(SLOTS);
}

void PushNotificationSpread::cancelLocalNotification(int notificationId) {
    Item request;
    request.cancel = true;
    request.notificationId = notificationId;
    enqueue(std::move(request));
}

void PushNotificationSpread::sendLocalNotification2(std::string message, int timestamp,
                                                    std::string title, int recurrenceType,
                                                    int notificationId, int iconBadgeNumber,
                                                    std::string alertAction,
                                                    std::optional<std::string> soundName) {
    enqueue({false, std::move(message), timestamp, std::move(title), recurrenceType, notificationId,
             iconBadgeNumber, std::move(alertAction), std::move(soundName)});
}

void PushNotificationSpread::enqueue(Item request) {
    const int nextTail = (tail + 1) % SLOTS;
    // With head 0 and tail 39 the next tail is 40 % 40 = 0, which is head, so at most 39 requests
    // wait.
    if (nextTail == head) {
        return platform::logError("[PushNotificationSpread::enqueue] full; refused notificationId=",
                                  request.notificationId);
    }
    vec[tail] = pool.pull();
    *vec[tail] = std::move(request);
    tail = nextTail;
}

void PushNotificationSpread::update(double ds) {
    time -= ds;
    // The time is not wound up again: once it is below zero, each call drains one request.
    if (time >= 0 || head == tail) return;
    pool.push(std::move(vec[head]));
    head = (head + 1) % SLOTS;
}

}  // namespace flitwen
