/*
 * Checks which local notifications the game schedules, under which ids and for what time. The
 * scenario tests set up a save, let the game run for eleven seconds and read the result from the
 * local SDK as a map by id. The weekly offer is also tested directly, through the function that
 * works out its time. Times are compared as Unix seconds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/audio_text/Localizator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/SdkHost.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "services/notifications/NotificationManager.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/support/ZoneScope.h"

namespace {

using BoardScenarioTest::BoardScenario;

double at(const char* iso) {
    Engine::DateTime t;
    // A text that does not parse marks the test as failed but does not stop it.
    EXPECT_TRUE(Engine::DateTime::TryParseIso(iso, t)) << iso;
    return t.UnixSeconds();
}

std::map<int, Engine::LocalNotifications::Scheduled> schedule() {
    Engine::LocalNotifications* local = Engine::SdkHost::ensure().localNotifications();
    // ASSERT_NE cannot be used in a function that returns a value, so a null pointer is reported
    // here and answered with an empty map below.
    EXPECT_NE(local, nullptr);
    return local ? local->scheduled() : std::map<int, Engine::LocalNotifications::Scheduled>{};
}

TEST(NotificationSchedule, PiggyBankLevelThreeOnAThursdayHoldsTheIdsAndTimes) {
    TestSupport::ZoneScope zone("UTC");
    BoardScenario game([](auto& d) {
        d.upgradesData.piggyBank = 3;
        d.worldUnlocked = 1;
        d.evoMaxLevel = 5;
    });
    // Thursday 30 April, 10:00 UTC: the next reward day begins at 06:00 tomorrow.
    game.run("clock set 2026-04-30T10:00:00Z");
    // Runs past the ten-second interval so that the schedule is rebuilt after the clock was set.
    game.run("seconds 11");
    const auto s = schedule();
    ASSERT_EQ(s.size(), 5u);
    // The moment of rescheduling is not known exactly, so it is worked back from id 1000, which
    // fires 48 hours after it. Ids 1001 and 1003 are then measured from the same moment.
    const double now = s.at(1000).notification.fireTime - 48 * 3600.0;
    EXPECT_NEAR(now, at("2026-04-30T10:00:00"), 12.0) << "rescheduled within the last ten seconds";
    EXPECT_DOUBLE_EQ(s.at(1001).notification.fireTime, now + 90 * 60.0);
    EXPECT_NEAR(s.at(1002).notification.fireTime, at("2026-05-01T08:00:00"), 2.0) << "06:00 plus two hours";
    EXPECT_DOUBLE_EQ(s.at(1003).notification.fireTime, now + 24 * 3600.0);
    // The weekly offer: Saturday 2 May at 01:00, independent of the moment of rescheduling.
    EXPECT_DOUBLE_EQ(s.at(1004).notification.fireTime, at("2026-05-02T01:00:00"));
    for (const auto& [id, entry] : s)
        EXPECT_EQ(entry.channelId, "channel_1") << id;
    EXPECT_EQ(s.at(1003).notification.largeIcon, "icon_large");
    EXPECT_EQ(s.count(1005) + s.count(1006), 0u) << "no flight and no incubator running";

    // The same schedule must also be in the file and in the output of the console command, with
    // the time written in UTC.
    const auto file = game.host().runtime().files().read(game.host().runtime().files().persistentDataPath() +
                                                         "/notifications.json");
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("\"fireDate\": \"2026-05-02T01:00:00Z\""), std::string::npos);
    const std::string printed = game.run("notifications");
    EXPECT_NE(printed.find("1004 2026-05-02T01:00:00Z "), std::string::npos) << printed;
}

TEST(NotificationSchedule, ARunningFlightAndIncubatorAreScheduledAtTheirEnds) {
    TestSupport::ZoneScope zone("UTC");
    const double start = at("2026-03-01T12:00:00");
    BoardScenario game([start](auto& d) {
        d.evoMaxLevel = 12;
        // End times are kept as whole Unix seconds; this one is two hours after the start.
        d.shuttle.flying.targetTime = static_cast<std::int64_t>(start) + 7200;
        d.incubatorEggs.resize(2);
        d.incubatorEggs[0].targetTime = static_cast<std::int64_t>(start) + 900;
        // The second egg ends first, 600 seconds after the start against 900, so the smallest end
        // has to be chosen and not the first in the list.
        d.incubatorEggs[1].targetTime = static_cast<std::int64_t>(start) + 600;
    });
    game.run("seconds 11");
    const auto s = schedule();
    EXPECT_EQ(s.count(1003), 0u) << "level 8 or more: no short come-back";
    ASSERT_EQ(s.count(1005), 1u);
    EXPECT_DOUBLE_EQ(s.at(1005).notification.fireTime, start + 7200);
    ASSERT_EQ(s.count(1006), 1u);
    EXPECT_NEAR(s.at(1006).notification.fireTime, start + 600, 0.01) << "the nearest end";
}

TEST(NotificationSchedule, TheShortComeBackNamesACreatureEvenBeforeTheFirstHatch) {
    BoardScenario game([](auto& d) { d.evoMaxLevel = 0; });
    // The texts' table, as the loader leaves it.
    game.host().runtime().createObject("Localizator").AddComponent<Vellicor::Localizator>();
    // The texts are built during this run, so the Localizator has to exist before it.
    game.run("seconds 11");
    const auto s = schedule();
    // Stops here if the entry is missing, because at() would throw.
    ASSERT_EQ(s.count(1003), 1u);
    const std::string& text = s.at(1003).notification.text;
    EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
    EXPECT_NE(text.find("Blobby"), std::string::npos) << "level 1's name, not the egg's: " << text;
}

struct WeeklyCase {
    const char* now;
    const char* fires;  // empty: not scheduled
};

class WeeklyOffer : public ::testing::TestWithParam<WeeklyCase> {};

TEST_P(WeeklyOffer, FiresOnTheNextSaturdayAtOneUtc) {
    TestSupport::ZoneScope zone("UTC");
    const double now = at(GetParam().now);
    const double target = NotificationManager::WeeklyOfferTime(now);
    // A target that is not later than now is how the function says there is nothing to schedule,
    // so no exact time is compared.
    if (*GetParam().fires == '\0') {
        EXPECT_LE(target, now);
        return;
    }
    EXPECT_DOUBLE_EQ(target, at(GetParam().fires));
}

// A Thursday leads to that week's Saturday, and Friday 31 December to 1 January of the next year.
// On Saturday itself 00:30 still gets 01:00 the same day, while 10:00 is too late and gets
// nothing.
INSTANTIATE_TEST_SUITE_P(Schedule, WeeklyOffer,
                         ::testing::Values(WeeklyCase{"2026-04-30T10:00:00", "2026-05-02T01:00:00"},
                                           WeeklyCase{"2027-12-31T23:00:00", "2028-01-01T01:00:00"},
                                           WeeklyCase{"2026-05-02T00:30:00", "2026-05-02T01:00:00"},
                                           WeeklyCase{"2026-05-02T10:00:00", ""}),
                         [](const auto& inInfo) { return "Case" + std::to_string(inInfo.index); });

}  // namespace
