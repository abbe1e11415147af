/*
 * Checks the dated events and the ghosts they put on the board. The first half calls
 * EventManager::merge on plain records under a test clock: a merge adds the missing events and
 * works out from the day, taken from the server time when that is known, whether they show. It
 * then tests the per-day gem count in EventModel on its own. The second half runs the game scene
 * on a Halloween day, where frames bring the ghosts out and taps go through GhostMover into the
 * same daily count and the player's gems.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "features/calendar/EventManager.h"
#include "features/calendar/GhostMover.h"
#include "game/framework/GrandManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/DateTime.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "tests/support/TestRuntime.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::PersistentData;
using Engine::DateTime;
using Vellicor::Managers::GrandManager;

// Days since 1970-01-01: 2020 begins on day 18262, and October 13 is 286 days later.
constexpr std::int64_t kHalloweenStart = 18548;  // 2020-10-13

// The result points into the record's event vector, so it holds only until events are added or
// removed. It is null when no event has the name.
const EventModel* find(const PersistentData& inRecord, std::string_view inName) {
    for (const EventModel& event : inRecord.events)
        if (event.EventName == inName) return &event;
    return nullptr;
}

// savedStatus is what the record held before the merge, and status is what the merge must leave
// there. Both are needed because a saved value can be kept, set or taken back.
struct DayCase {
    std::string name;
    DateTime utc;
    bool serverKnown;
    EventStatus savedStatus;
    bool showing;
    EventStatus status;
};

class HalloweenDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(HalloweenDays, ShowOnlyOnTheEventsUtcDays) {
    const DayCase& c = GetParam();
    TestSupport::TestRuntime test(c.utc.UnixSeconds());
    PersistentData record;
    // The record begins with an event that has just a name and a status, as an old save might. The
    // merge must fill in its start date and cooldowns while finding it by name.
    record.events.push_back(EventModel{});
    record.events.back().EventName = "HALLOWEEN2020";
    record.events.back().status = c.savedStatus;
    record.isTimeGetted = c.serverKnown;
    // With a known server time the record and the device clock name the same instant, so the
    // table's outcomes differ only by whether the server has confirmed it.
    record.lastUnixTime = c.serverKnown ? static_cast<std::int64_t>(c.utc.UnixSeconds()) : 0;
    EventManager events;
    events.merge(record);
    const EventModel* halloween = find(record, EventManager::HALLOWEEN);
    ASSERT_NE(halloween, nullptr);
    EXPECT_EQ(halloween->startDate, kHalloweenStart);
    EXPECT_EQ(halloween->cooldownGhostAfterClick, 45.0f);
    EXPECT_EQ(halloween->showing(), c.showing);
    EXPECT_EQ(halloween->status, c.status);
}

// The window closes at the end of November 3 in UTC, and an hour into November 4 the event is
// hidden. It is marked completed only with a known server time, since a device clock may be wrong;
// a completed event goes back to nonactive when the confirmed day lies inside the window again.
INSTANTIATE_TEST_SUITE_P(Days, HalloweenDays,
                         ::testing::Values(DayCase{"last_day", DateTime(2020, 11, 3, 23, 0), false,
                                                   EventStatus::nonactive, true, EventStatus::nonactive},
                                           DayCase{"day_after", DateTime(2020, 11, 4, 1, 0), false,
                                                   EventStatus::nonactive, false, EventStatus::nonactive},
                                           DayCase{"day_after_with_server_time", DateTime(2020, 11, 4, 1, 0),
                                                   true, EventStatus::nonactive, false,
                                                   EventStatus::completed},
                                           DayCase{"completed_back_in_its_days", DateTime(2020, 10, 20), true,
                                                   EventStatus::completed, true, EventStatus::nonactive},
                                           DayCase{"before_it", DateTime(2020, 10, 12, 23, 59), false,
                                                   EventStatus::nonactive, false, EventStatus::nonactive}),
                         UiReads::caseName<DayCase>);

TEST(SeasonalEvents, EveryRecordThatIsInitialisedGetsTheEventsNotOnlyTheFirst) {
    TestSupport::TestRuntime test(DateTime(2020, 12, 20).UnixSeconds());
    EventManager events;
    PersistentData first;
    events.merge(first);
    PersistentData replaced;  // a record that came later, e.g. from a remote storage
    // One manager merges two records in turn, so anything it remembers from the first must not
    // make it skip the second.
    events.merge(replaced);
    for (const PersistentData* record : {&first, &replaced}) {
        ASSERT_EQ(record->events.size(), 2u);
        const EventModel* newYear = find(*record, EventManager::HAPPY_NEW_YEAR);
        ASSERT_NE(newYear, nullptr);
        EXPECT_TRUE(newYear->showing());
        EXPECT_EQ(newYear->cooldownGhost, 15.0f);
    }
}

TEST(SeasonalEvents, AKnownServerTimeDecidesTheDay) {
    // The device says 2026 and the server says October 2020. The event shows because the server's
    // day wins, and the manager flags the disagreement.
    TestSupport::TestRuntime test(DateTime(2026, 1, 1).UnixSeconds());
    PersistentData record;
    record.isTimeGetted = true;
    record.lastUnixTime = static_cast<std::int64_t>(DateTime(2020, 10, 20).UnixSeconds());
    EventManager events;
    events.merge(record);
    EXPECT_TRUE(events.isWrongTime);
    EXPECT_TRUE(find(record, EventManager::HALLOWEEN)->showing());
}

TEST(SeasonalEvents, GhostTapsPayOneToThreeGemsUntilTheDailyCapThenStop) {
    TestSupport::TestRuntime test(DateTime(2020, 10, 20).UnixSeconds());
    PersistentData record;
    EventManager events;
    events.merge(record);
    EventModel* halloween = nullptr;
    for (EventModel& event : record.events)
        if (event.EventName == EventManager::HALLOWEEN) halloween = &event;
    ASSERT_NE(halloween, nullptr);
    // One gem below the cap of 25, so the smallest payout already reaches it: a tap gives 1 to 3
    // and the day ends on 25 to 27. The cap stops further taps and does not trim the last one.
    halloween->daylic(24);
    // October 20 is seven days after the start, index 7, so the vector grows to eight entries with
    // the earlier days filled in.
    ASSERT_EQ(halloween->dayly.size(), 8u) << "day 7 of the event, padded";
    const float first = halloween->click(0);
    EXPECT_GE(first, 1.0f);
    EXPECT_LE(first, 3.0f);
    EXPECT_EQ(halloween->daylic(), 24 + static_cast<int>(first));
    EXPECT_TRUE(halloween->endDay());
    EXPECT_EQ(halloween->cooldownTime, 45.0f);
    // An expired cooldown takes the waiting time out of the question, so the reached cap is the
    // one thing left to hold the ghost back.
    halloween->cooldownTime = -1.0f;
    EXPECT_FALSE(halloween->showing() && !halloween->endDay()) << "no ghost for the rest of the day";
}

TEST(SeasonalEvents, DaysOutsideTheHundredNeitherCountNorCap) {
    EventModel event;
    event.startDate = 100;
    // Offsets run from 0 to MAX_EVENT_DAYS - 1, so this is the first one outside. The write must
    // not grow the vector, and the read must give 0 without indexing it.
    event.currentTime = 100 + EventModel::MAX_EVENT_DAYS;
    event.daylic(50);
    EXPECT_TRUE(event.dayly.empty());
    EXPECT_EQ(event.daylic(), 0);
    EXPECT_FALSE(event.endDay());
}

// The game scene on a Halloween day, its events merged for that day.
class GhostsOnTheBoard : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = std::make_unique<BoardWorld>();
        // The world starts at its own time, so the clock is moved first and the merge is then
        // repeated for that day. In the other order the events would be judged by the old date.
        world_->test.clock().set(DateTime(2020, 10, 20, 12, 0));
        GrandManager::EventManager().merge(world_->data());
    }
    void TearDown() override { world_.reset(); }

    std::vector<GhostMover*> ghosts() { return Engine::Object::FindObjectsOfType<GhostMover>(); }
    EventModel& halloween() {
        for (EventModel& event : world_->data().events)
            if (event.EventName == EventManager::HALLOWEEN) return event;
        // Throwing lets the accessor return a reference and ends the test with a message when the
        // merge has not added the event.
        throw std::logic_error("no Halloween event");
    }

    std::unique_ptr<BoardWorld> world_;
};

TEST_F(GhostsOnTheBoard, AppearAtOnceThenEveryFifteenSecondsAndCrossInOneAndAHalf) {
    world_->frames(1);
    ASSERT_EQ(ghosts().size(), 1u);
    // Running time from the first ghost: it is gone at 1.6 seconds, having crossed in 1.5; at 14.6
    // there is still none, and at 15.2 the next one is out. The interval thus runs from one
    // appearance to the next and not from the moment a ghost leaves.
    world_->seconds(1.6f);
    EXPECT_TRUE(ghosts().empty()) << "gone once it has crossed";
    world_->seconds(13.0f);
    EXPECT_TRUE(ghosts().empty());
    world_->seconds(0.6f);
    EXPECT_EQ(ghosts().size(), 1u);
}

TEST_F(GhostsOnTheBoard, ATapPaysGemsAndTheGhostGoes) {
    world_->frames(1);
    ASSERT_EQ(ghosts().size(), 1u);
    const int gems = world_->data().GemsTotal();
    ghosts().front()->OnMouseDown();
    // The tap is followed by frames before looking again, so the ghost's removal has time to take
    // effect.
    world_->frames(2);
    EXPECT_TRUE(ghosts().empty());
    // The payout is random, so it is read from the event's daily count and then used to check the
    // player's gems; both must have moved by the same amount.
    const int won = halloween().daylic();
    EXPECT_GE(won, 1);
    EXPECT_LE(won, 3);
    EXPECT_EQ(world_->data().GemsTotal(), gems + won);
}

TEST_F(GhostsOnTheBoard, ATapWhileAWindowIsOpenDoesNothing) {
    world_->frames(1);
    ASSERT_EQ(ghosts().size(), 1u);
    const int gems = world_->data().GemsTotal();
    // isGui is raised and lowered by one instead of being set, so windows counted by others stay
    // counted. It stays raised through the frame after the tap, and one frame is far less than the
    // crossing time, so a missing ghost could only mean that the tap was accepted.
    world_->gc().isGui += 1;
    ghosts().front()->OnMouseDown();
    world_->frames(1);
    world_->gc().isGui -= 1;
    EXPECT_EQ(ghosts().size(), 1u);
    EXPECT_EQ(world_->data().GemsTotal(), gems);
    EXPECT_EQ(halloween().daylic(), 0);
}

TEST_F(GhostsOnTheBoard, NoneAppearOnceTodaysCapIsReached) {
    halloween().daylic(25);
    // Twenty seconds cover both the immediate first appearance and the one due at fifteen. The cap
    // is set before any frame has run, so not even the first ghost may come out.
    world_->seconds(20.0f);
    EXPECT_TRUE(ghosts().empty());
}

}  // namespace
