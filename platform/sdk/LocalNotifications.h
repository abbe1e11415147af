#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/sdk/NotificationsSdk.h"

namespace Engine {

class Files;

// Local notifications on a desktop: nothing is shown; the schedule is kept and written to a file
// ("notifications.json" in the data folder) on a later frame whenever it changed, so a reschedule that
// cancels everything and adds it back writes once, and only when the result differs.
class LocalNotifications final : public NotificationsSdk {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";
    using Later = std::function<void(std::function<void()> work)>;

    struct Scheduled {
        LocalNotification notification;
        std::string channelId;
    };

    LocalNotifications(Files& files, Later later);

    void registerChannel(const NotificationChannel& channel) override;
    void sendNotification(const LocalNotification& notification, const std::string& channelId,
                          int id) override;
    void cancelNotification(int id) override;
    void cancelAllDisplayed() override;
    void cancelAllScheduled() override;
    void cancelAll() override;

    // By id.
    const std::map<int, Scheduled>& scheduled() const { return scheduled_; }
    const std::map<std::string, NotificationChannel>& channels() const { return channels_; }
    // The schedule as the file holds it: {"channels":[..],"notifications":[{"id":..,...}]} in id order.
    std::string toJson() const;

private:
    void changed();
    void writeIfChanged();

    Files& files_;
    Later later_;
    std::map<int, Scheduled> scheduled_;
    std::map<std::string, NotificationChannel> channels_;
    std::string written_;
    bool writePosted_ = false;
};

}  // namespace Engine
