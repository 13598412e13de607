#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "zel/collections/ObjectMopPool.h"
#include "zel/utils/IUpdate.h"

namespace flitwen {

// A queue of requests to schedule or cancel local notifications, drained one a frame. No
// notification service is connected, so a drained request is only recycled.
class PushNotificationSpread : public zel::IUpdate {
public:
    // One slot always stays free, to tell a full ring from an empty one.
    static constexpr int SLOTS = 40;
    // Seconds of updates before draining starts.
    static constexpr double interval = 0.1;

    struct Item {
        bool cancel = false;
        std::string message;
        int timestamp = 0;
        std::string title;
        int recurrenceType = 0;
        int notificationId = 0;
        int iconBadgeNumber = 0;
        std::string alertAction;
        std::optional<std::string> soundName;
    };

    PushNotificationSpread();

    // A full ring refuses the request, and keeps those that wait.
    void cancelLocalNotification(int notificationId);
    void sendLocalNotification2(std::string message, int timestamp, std::string title,
                                int recurrenceType, int notificationId, int iconBadgeNumber = 0,
                                std::string alertAction = "View Details",
                                std::optional<std::string> soundName = std::nullopt);

    void update(double ds) override;

    std::array<std::shared_ptr<Item>, SLOTS> vec;
    // The oldest waiting request, and the slot for the next.
    int head = 0;
    int tail = 0;
    double time = interval;

private:
    void enqueue(Item request);

    zel::ObjectMopPool<Item> pool;
};

}  // namespace flitwen
