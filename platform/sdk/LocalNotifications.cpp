/*
 * Keeps channels and scheduled notifications in maps and mirrors them to a JSON file. Each change
 * goes through changed(), which queues at most one write however many changes follow before it
 * runs. That write compares the new text with the last one stored and skips the disk when they
 * match. The queued work captures this, so the object must outlive it.
 */
#include "platform/sdk/LocalNotifications.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/io/Files.h"
#include "platform/log/Log.h"
#include "platform/time/DateTime.h"

namespace Engine {

LocalNotifications::LocalNotifications(Files& files, Later later) : files_(files), later_(std::move(later)) {}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the channel's earlier details.
    channels_[channel.id] = channel;
    changed();
}

void LocalNotifications::sendNotification(const LocalNotification& notification, const std::string& channelId,
                                          int id) {
    if (!channels_.count(channelId))
        Log::warning("Notifications: channel \"{}\" is not registered; id {} is kept anyway", channelId, id);
    // An id holds one notification, so sending with an id in use replaces the earlier entry and
    // its channel.
    scheduled_[id] = Scheduled{notification, channelId};
    changed();
}

void LocalNotifications::cancelNotification(int id) {
    // An unknown id changes nothing and queues no write.
    if (scheduled_.erase(id) > 0) changed();
}

void LocalNotifications::cancelAllDisplayed() {
    // Nothing is displayed on a desktop.
}

void LocalNotifications::cancelAllScheduled() {
    if (scheduled_.empty()) return;
    // Channels stay registered; only the schedule is emptied.
    scheduled_.clear();
    changed();
}

void LocalNotifications::cancelAll() {
    cancelAllScheduled();
}

// The maps iterate in key order, so equal contents give equal text whatever order they were added
// in. writeIfChanged() depends on that to recognise an unchanged schedule.
std::string LocalNotifications::toJson() const {
    nlohmann::ordered_json out;
    out["channels"] = nlohmann::ordered_json::array();
    for (const auto& [id, channel] : channels_)
        out["channels"].push_back({{"id", channel.id},
                                   {"name", channel.name},
                                   {"description", channel.description},
                                   {"importance", channel.importance}});
    out["notifications"] = nlohmann::ordered_json::array();
    for (const auto& [id, entry] : scheduled_) {
        const LocalNotification& n = entry.notification;
        out["notifications"].push_back({{"id", id},
                                        {"channel", entry.channelId},
                                        {"title", n.title},
                                        {"text", n.text},
                                        {"smallIcon", n.smallIcon},
                                        {"largeIcon", n.largeIcon},
                                        {"fireTime", n.fireTime},
                                        {"fireDate", DateTime::FromUnixSeconds(n.fireTime).ToIso() + "Z"}});
    }
    return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void LocalNotifications::changed() {
    // With a write already queued nothing more is needed, because the text is built when the write
    // runs. Cancelling ten entries and adding ten back therefore leads to one comparison.
    if (writePosted_) return;
    writePosted_ = true;
    later_([this] { writeIfChanged(); });
}

void LocalNotifications::writeIfChanged() {
    // Cleared before the early returns below; if it stayed set after a match or a failure, no
    // later change would ever be written.
    writePosted_ = false;
    std::string text = toJson();
    if (text == written_) return;
    const std::string path = files_.persistentDataPath() + "/" + std::string(FILE_NAME);
    // On failure written_ keeps the old text, so the next change tries again; nothing retries
    // without one.
    if (!files_.writeAtomic(path, text)) {
        Log::error("Notifications: cannot write \"{}\"", path);
        return;
    }
    // Updated only after a successful write, so it holds what was last stored in this run. It
    // starts empty, which makes the first queued write of a run go to disk.
    written_ = std::move(text);
}

}  // namespace Engine
