/*
 * Checks when a notification schedule is written to its JSON file and when it is left alone. The
 * rig gives the notifications a function that only queues work, and frame() runs that queue, so a
 * test decides when a later frame happens. Reading the file before and after frame() then shows
 * whether a call led to a write.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/sdk/LocalNotifications.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::LocalNotifications;

struct Rig {
    explicit Rig(const std::string& folder)
        : files(folder),
          notifications(files, [this](std::function<void()> work) { later.push_back(std::move(work)); }) {}
    // The queue is moved out before it runs, so work that posts more work adds to a fresh list and
    // waits for the next frame() instead of growing the vector being walked.
    void frame() {
        auto work = std::move(later);
        later.clear();
        for (auto& w : work)
            w();
    }
    std::string path() const { return files.persistentDataPath() + "/notifications.json"; }

    // files and later are declared before notifications, which is built from the one and posts
    // into the other, and they outlive it on destruction.
    Engine::Files files;
    std::vector<std::function<void()>> later;
    LocalNotifications notifications;
};

Engine::LocalNotification at(double fireTime) {
    Engine::LocalNotification n;
    n.title = "t";
    n.text = "x";
    n.smallIcon = "icon_small";
    n.fireTime = fireTime;
    return n;
}

TEST(LocalNotifications, TheScheduleIsWrittenOnALaterFrameOnlyWhenItChanged) {
    TestSupport::TempDir dir;
    Rig rig(dir.path());
    rig.notifications.registerChannel({"channel_1", "Notification Channel 1", "Generic notifications", 4});
    rig.notifications.sendNotification(at(1'767'225'600.0), "channel_1", 1000);
    EXPECT_FALSE(rig.files.read(rig.path())) << "never inside the call";
    rig.frame();
    const auto first = rig.files.read(rig.path());
    ASSERT_TRUE(first);
    const auto json = nlohmann::json::parse(*first);
    EXPECT_EQ(json["channels"][0]["id"], "channel_1");
    EXPECT_EQ(json["notifications"][0]["id"], 1000);
    EXPECT_EQ(json["notifications"][0]["fireDate"], "2026-01-01T00:00:00Z");

    // A reschedule to the same set leaves the file alone.
    rig.files.remove(rig.path());
    // With the file removed, any write in the next frame would show as a new file. What counts is
    // the set when the frame runs, not that it was emptied and refilled in between.
    rig.notifications.cancelAll();
    rig.notifications.sendNotification(at(1'767'225'600.0), "channel_1", 1000);
    rig.frame();
    EXPECT_FALSE(rig.files.read(rig.path()));

    rig.notifications.cancelNotification(1000);
    rig.frame();
    const auto emptied = rig.files.read(rig.path());
    // Cancelling the last notification writes a file with an empty list, rather than leaving no
    // file.
    ASSERT_TRUE(emptied);
    EXPECT_TRUE(nlohmann::json::parse(*emptied)["notifications"].empty());
}

}  // namespace
