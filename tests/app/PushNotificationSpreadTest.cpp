/*
 * Checks the ring of notification requests through its head and tail indices and its slots, with
 * time fed in by hand through update().
 */
#include <gmock/gmock.h>

#include "app/PushNotificationSpread.h"
#include "support/TestRun.h"

namespace {

using flitwen::PushNotificationSpread;

TEST(PushNotificationSpread, DrainsOneRequestAnUpdateOnceATenthOfASecondHasPassed) {
    PushNotificationSpread queue;
    queue.sendLocalNotification2("Refilled", 600, "Flitwen", 0, 9001);
    queue.cancelLocalNotification(9002);
    EXPECT_EQ(queue.vec[0]->alertAction, "View Details");
    EXPECT_TRUE(!queue.vec[0]->cancel && queue.vec[1]->cancel);

    // The time sums to 0.05, then 0.11, which frees the first request. A drain does not restart
    // the wait, so the 0.0 step still takes the second.
    std::vector<int> waiting;
    for (const double ds : {0.05, 0.06, 0.0, 1.0}) {
        queue.update(ds);
        waiting.push_back(queue.tail - queue.head);
    }
    EXPECT_THAT(waiting, testing::ElementsAre(2, 1, 0, 0));
}

TEST(PushNotificationSpread, AFullRingRefusesTheNewRequestAndLosesNone) {
    const test::LogCapture log;
    PushNotificationSpread queue;
    // 39 requests fit and the 40th is turned away, with a log line as the only sign.
    for (int id = 1; id <= 40; ++id) queue.cancelLocalNotification(id);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::EndsWith("notificationId=40")));

    // Draining id 1 makes room for 40, which must come out last.
    queue.update(1);
    queue.cancelLocalNotification(40);
    for (int id = 2; id <= 40; ++id) {
        ASSERT_NE(queue.head, queue.tail);
        EXPECT_EQ(queue.vec[queue.head]->notificationId, id);
        queue.update(0);
    }
    EXPECT_EQ(queue.head, queue.tail);
}

}  // namespace
