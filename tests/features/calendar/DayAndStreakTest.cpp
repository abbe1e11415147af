/*
 * Checks when a new day begins and how the daily reward counts its streak, with a fake clock in a
 * chosen time zone. Two kinds of day are involved: the calendar day, which changes at local
 * midnight and is announced by a NEW_DAY mail, and the reward day, which changes at 06:00 local
 * time. The Calendar helper sets the zone, starts the game scene at a UTC instant and gives access
 * to the day manager and the reward controller. Tests then move the clock and call the checks
 * again, or let the scene's frames do it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "features/calendar/DailyRewardController.h"
#include "features/calendar/DayManager.h"
#include "game/board/GOU.h"
#include "game/framework/BeanRef.h"
#include "game/framework/BeanTable.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Inject.h"
#include "game/framework/MailEnum.h"
#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "tests/support/ZoneScope.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using BoardTest::PersistentData;
using Engine::DateTime;
using TestSupport::ZoneScope;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

// A count of days since 1970-01-01, the form in which the record keeps days: 56 years of 365 days
// and 14 leap days give 20454. Expected days are written as offsets from it, so + 4 is January 5.
constexpr std::int64_t kDay2026_01_01 = 20454;

// A bean that reaches the day manager, as another bean would.
struct DayProbe {
    Vellicor::Bean::Inject<DayManager> days;
    static const Vellicor::Bean::BeanTable& beanTable() {
        static const Vellicor::Bean::BeanTable table =
            Vellicor::Bean::BeanTable::of<DayProbe>().inject(&DayProbe::days);
        return table;
    }
};

// Starts the game scene at a UTC instant: the clock is set before the record is written, so the start
// sees no offline time.
BoardWorld::Seed startingAt(const DateTime& inUtc, const BoardWorld::Seed& inSeed) {
    // Both arguments are captured by value, because the seed runs later, while the world is being
    // built. The cast to a reference throws if the runtime's clock is not the fake one.
    return [inUtc, inSeed](PersistentData& d) {
        auto& clock = dynamic_cast<Engine::FakeClock&>(Engine::Runtime::current().clock());
        clock.set(inUtc);
        d.lastLoginTime = clock.localTicks();
        // The caller's seed comes last, so it can override the login time just set; an empty one
        // is skipped, since calling an empty std::function throws.
        if (inSeed) inSeed(d);
    };
}

// The game scene in a time zone, started at a UTC instant, with the day manager in reach.
class Calendar {
public:
    Calendar(const std::string& inZone, const DateTime& inStartUtc, const BoardWorld::Seed& inSeed = {})
        : zone_(inZone), world_(startingAt(inStartUtc, inSeed)) {
        GrandManager::attachBean(probeRef_);
    }
    // The body of a destructor runs before the members are destroyed, so the probe is detached
    // while it and the world still exist.
    ~Calendar() { GrandManager::deattachBean(probeRef_); }
    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;

    BoardWorld& world() { return world_; }
    PersistentData& data() { return world_.data(); }
    DayManager& days() { return *probe_->days; }
    DailyRewardController& daily() { return *DailyRewardController::instance; }
    // Moves the clock without running any frame, so nothing reacts until a test calls a check
    // itself.
    void at(const DateTime& inUtc) { world_.test.clock().set(inUtc); }
    bool dailyButtonShown() { return GOU::isActive(GameController::hud()->uiDailyRewardButton); }

private:
    // The order of the members matters: the zone has to be set before the world starts, because
    // the start already works out the current day, and it has to outlast the world on the way
    // down.
    ZoneScope zone_;
    BoardWorld world_;
    std::shared_ptr<DayProbe> probe_ = std::make_shared<DayProbe>();
    Vellicor::Bean::BeanRef probeRef_ = Vellicor::Bean::BeanRef::of(probe_);
};

struct ZoneCase {
    std::string name;
    std::string zone;
    DateTime utc;
    std::int64_t day;
    int weekday;  // 0 Sunday
};

class LocalDay : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(LocalDay, TheSameInstantIsTheDayOfTheConfiguredZone) {
    const ZoneCase& c = GetParam();
    Calendar calendar(c.zone, c.utc);
    // The start has already recorded the current day. Setting it back to 0 makes the next check
    // see a change.
    calendar.data().lastDay = 0;
    Listen newDay(MailEnum::NEW_DAY);
    // The counter is read after the start, so the test asks for exactly one more entry whatever
    // the start did.
    const int entered = calendar.data().dayEnter;
    calendar.days().checkDay();
    EXPECT_EQ(calendar.data().lastDay, c.day);
    EXPECT_EQ(calendar.data().dayEnter, entered + 1);
    ASSERT_EQ(newDay.mails().size(), 1u);
    EXPECT_EQ(newDay.mails()[0].data.as<int>(), c.weekday);
    calendar.days().checkDay();
    EXPECT_EQ(newDay.mails().size(), 1u) << "a day is announced once";
}

// Tokyo is nine hours ahead, so 20:00 UTC falls on its next date: day 20455 and weekday 5 instead
// of 20454 and 4. The 2040 pair gives 25567, a Sunday, and 25568, a Monday.
INSTANTIATE_TEST_SUITE_P(
    Zones, LocalDay,
    // Thursday 20:00 UTC is Friday 05:00 in Tokyo; 2040 is past 32-bit seconds.
    ::testing::Values(ZoneCase{"utc", "UTC", DateTime(2026, 1, 1, 20, 0), kDay2026_01_01, 4},
                      ZoneCase{"tokyo", "Asia/Tokyo", DateTime(2026, 1, 1, 20, 0), kDay2026_01_01 + 1, 5},
                      ZoneCase{"utc_2040", "UTC", DateTime(2040, 1, 1, 20, 0), 25567, 0},
                      ZoneCase{"tokyo_2040", "Asia/Tokyo", DateTime(2040, 1, 1, 20, 0), 25568, 1}),
    UiReads::caseName<ZoneCase>);

TEST(DayManager, AGameStartedTenSecondsBeforeMidnightAnnouncesTheNewDayAtMidnight) {
    // The listener comes after the start, so a mail sent while the scene was loading is not
    // counted.
    Calendar calendar("Asia/Tokyo", DateTime(2026, 1, 1, 14, 59, 50));  // 23:59:50 in Tokyo
    Listen newDay(MailEnum::NEW_DAY);
    EXPECT_NEAR(calendar.days().timeLeftToEndDay, 10.0, 0.05);
    // The two steps bracket midnight: 9.5 seconds leave half a second of the day, and one more
    // second ends half a second into the next. Frames drive it, with no direct call of checkDay().
    calendar.world().seconds(9.5f);
    EXPECT_TRUE(newDay.mails().empty());
    calendar.world().seconds(1.0f);
    ASSERT_EQ(newDay.mails().size(), 1u);
    EXPECT_EQ(newDay.mails()[0].data.as<int>(), 5);  // Friday
    EXPECT_EQ(calendar.data().lastDay, kDay2026_01_01 + 1);
}

// A player who sees the daily reward: past level 6.
void seenDaily(PersistentData& d) {
    d.evoMaxLevel = 7;
}

TEST(DailyReward, AClaimAt0559CountsForThePreviousRewardDayAndTheNextOpensAt0600) {
    Calendar calendar("Asia/Tokyo", DateTime(2026, 1, 4, 20, 59), seenDaily);  // 2026-01-05 05:59 in Tokyo
    calendar.daily().CheckRewards();
    calendar.daily().DailyRewardCollect();
    // 05:59 on January 5 still belongs to the reward day of January 4, hence + 3, although the
    // calendar date is already one day on.
    EXPECT_EQ(calendar.data().dailyReward.lastRewardClaimedTime, std::to_string(kDay2026_01_01 + 3));
    calendar.daily().CheckRewards();
    EXPECT_FALSE(calendar.dailyButtonShown()) << "claimed today";
    // One minute remains until 06:00; a countdown to midnight would give a little over 18 hours.
    EXPECT_NEAR(calendar.daily().GetSecondsLeft(), 60.0, 1e-6);
    calendar.at(DateTime(2026, 1, 4, 21, 0));  // 06:00 in Tokyo
    calendar.daily().CheckRewards();
    EXPECT_TRUE(calendar.dailyButtonShown());
    // The new reward day follows directly on the claimed one, so the check opens the button and
    // leaves the streak at 1.
    EXPECT_EQ(calendar.data().dailyReward.rewardsInRow, 1) << "the streak goes on";
}

TEST(DailyReward, AClaimIsForTheRewardDayOfTheClaimNotOfTheSessionStart) {
    Calendar calendar("UTC", DateTime(2026, 1, 5, 5, 30), seenDaily);
    calendar.daily().CheckRewards();
    // The last check ran at 05:30, on the reward day of January 4, and the claim comes on that of
    // January 5. A day remembered from the check would be saved as + 3 and would offer the same
    // reward again.
    calendar.at(DateTime(2026, 1, 5, 6, 30));  // the session ran across 06:00
    calendar.daily().DailyRewardCollect();
    EXPECT_EQ(calendar.data().dailyReward.lastRewardClaimedTime, std::to_string(kDay2026_01_01 + 4));
    calendar.daily().CheckRewards();
    EXPECT_FALSE(calendar.dailyButtonShown()) << "today's reward is the one just taken";
}

TEST(DailyReward, AMissedDayBreaksTheStreakAndARestoreGivesItBack) {
    // Reward day 4: day 3 was missed. The start checks the streak.
    Calendar calendar("UTC", DateTime(2026, 1, 5, 12, 0), [](PersistentData& d) {
        seenDaily(d);
        // The claim was on January 3 and the scene starts on January 5, a gap of two reward days
        // where one is the most a streak survives.
        d.dailyReward.lastRewardClaimedTime = std::to_string(kDay2026_01_01 + 2);
        d.dailyReward.rewardsInRow = 3;
        d.dailyReward.rewardsInRowSaved = 3;
    });
    auto& daily = calendar.data().dailyReward;
    // The reset clears the streak and the claim day but keeps the saved streak, which is what a
    // later restore reads.
    EXPECT_EQ(daily.rewardsInRow, 0);
    EXPECT_EQ(daily.rewardsInRowSaved, 3);
    EXPECT_EQ(daily.lastRewardClaimedTime, "0");
    EXPECT_TRUE(calendar.dailyButtonShown());

    calendar.daily().DailyRewardRestoreFromSave();
    EXPECT_EQ(daily.rewardsInRow, 3);
    // A restore has to move the claim to yesterday as well. With the day left at "0" the next
    // check would break the streak again, and with today's day the reward could not be collected.
    EXPECT_EQ(daily.lastRewardClaimedTime, std::to_string(kDay2026_01_01 + 3)) << "yesterday";
    calendar.daily().CheckRewards();
    EXPECT_EQ(daily.rewardsInRow, 3);
    calendar.daily().DailyRewardCollect();
    EXPECT_EQ(daily.rewardsInRow, 4);
    // Collecting raises both counters together, so a later break can give back the new length of
    // 4.
    EXPECT_EQ(daily.rewardsInRowSaved, 4);
}

struct ClaimCase {
    std::string name;
    std::string claimed;  // the saved claim
    bool streakKept;
};

class SavedClaim : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(SavedClaim, IsReadAsADayNumberOrAnOlderRoundTripText) {
    const ClaimCase& c = GetParam();
    // 12:00 in Tokyo, reward day 2026-01-05; the start checks the streak.
    Calendar calendar("Asia/Tokyo", DateTime(2026, 1, 5, 3, 0), [&c](PersistentData& d) {
        seenDaily(d);
        d.dailyReward.lastRewardClaimedTime = c.claimed;
        d.dailyReward.rewardsInRow = 2;
    });
    // A kept streak stays at 2 and a broken one drops to 0. The button is shown either way, since
    // none of the saved claims is for today.
    EXPECT_EQ(calendar.data().dailyReward.rewardsInRow, c.streakKept ? 2 : 0);
    EXPECT_TRUE(calendar.dailyButtonShown());
}

// Round-trip texts are turned into local time before the 06:00 rule applies. 20:00 UTC on January
// 3 is 05:00 on January 4 in Tokyo, which still counts for January 3, so the streak breaks; 01:00
// UTC on January 4 is 10:00 there and keeps it. Unreadable and empty texts count as no claim, and
// so does a day in the future.
INSTANTIATE_TEST_SUITE_P(
    Texts, SavedClaim,
    ::testing::Values(ClaimCase{"yesterday_as_number", std::to_string(kDay2026_01_01 + 3), true},
                      ClaimCase{"yesterday_local_with_offset", "2026-01-04T10:00:00.0000000+09:00", true},
                      ClaimCase{"yesterday_in_utc", "2026-01-04T01:00:00.0000000Z", true},
                      ClaimCase{"utc_text_that_is_before_six_in_tokyo", "2026-01-03T20:00:00.0000000Z",
                                false},
                      ClaimCase{"unreadable", "last tuesday", false}, ClaimCase{"never", "", false},
                      ClaimCase{"a_clock_moved_back", std::to_string(kDay2026_01_01 + 9), false}),
    UiReads::caseName<ClaimCase>);

TEST(DailyReward, APlayerBelowLevelSevenWithoutAResetNeverSeesTheButton) {
    Calendar calendar("UTC", DateTime(2026, 1, 5, 12, 0), [](PersistentData& d) {
        d.evoMaxLevel = 6;
        d.worldResets = 0;
    });
    calendar.daily().CheckRewards();
    EXPECT_FALSE(calendar.dailyButtonShown());
    // Either condition is enough: with the level still at 6, a single world reset makes the reward
    // visible.
    calendar.data().worldResets = 1;
    calendar.daily().CheckRewards();
    EXPECT_TRUE(calendar.dailyButtonShown());
}

}  // namespace
