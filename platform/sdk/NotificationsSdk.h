#pragma once

#include <string>

namespace Engine {

// A notification channel of the platform.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

// One local notification: what it shows and when it fires (UTC seconds since 1970).
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    double fireTime = 0.0;
};

// The platform's local notifications as the game reaches them. Main thread only; nothing is answered.
class NotificationsSdk {
public:
    NotificationsSdk() = default;
    virtual ~NotificationsSdk() = default;
    NotificationsSdk(const NotificationsSdk&) = delete;
    NotificationsSdk& operator=(const NotificationsSdk&) = delete;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification` on `channelId` under `id`, replacing what that id held.
    virtual void sendNotification(const LocalNotification& notification, const std::string& channelId,
                                  int id) = 0;
    virtual void cancelNotification(int id) = 0;
    virtual void cancelAllDisplayed() = 0;
    virtual void cancelAllScheduled() = 0;
    virtual void cancelAll() = 0;
};

}  // namespace Engine
