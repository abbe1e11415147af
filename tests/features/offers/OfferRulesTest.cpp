/*
 * Checks when each shop offer gets listed, for how long, and what withdraws it. Fixture tests seed
 * a player's progress, build a board world from it, then drive the rules by mail, by direct calls
 * or by moving the test clock, and read the outcome from the offer repository. start() has to run
 * first in such a test, because the helpers reach through the world it creates. Window lengths,
 * skin eras and the table of waits are pure functions and are checked without a world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "features/offers/AscensionPackOffer.h"
#include "features/offers/IOfferRepository.h"
#include "features/offers/OfferModel.h"
#include "features/offers/SmartBoosterOffer.h"
#include "features/offers/WeekendOffer.h"
#include "game/framework/BeanRef.h"
#include "game/framework/BeanTable.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "platform/time/DateTime.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/support/ZoneScope.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::PersistentData;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

constexpr std::int64_t kStart = 1'767'225'600;  // Thursday 2026-01-01 00:00 UTC, the test runtime's clock
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

// Reaches the rules that keep state or take a day, and the list.
struct RuleProbe {
    Vellicor::Bean::Inject<IOfferRepository> repository;
    Vellicor::Bean::Inject<SmartBoosterOffer> smartBooster;
    Vellicor::Bean::Inject<WeekendOffer> weekend;
    Vellicor::Bean::Inject<AscensionPackOffer> ascension;
    // Built once, on the first call. A rule added to the probe needs its field, its inject line
    // here and a place in the check in start().
    static const Vellicor::Bean::BeanTable& beanTable() {
        static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<RuleProbe>()
                                                           .inject(&RuleProbe::repository)
                                                           .inject(&RuleProbe::smartBooster)
                                                           .inject(&RuleProbe::weekend)
                                                           .inject(&RuleProbe::ascension);
        return table;
    }
};

// The game scene in UTC (local time is UTC time) with the rules in reach.
class OfferRulesTest : public ::testing::Test {
protected:
    // The seed is applied while the world is built, so offers listed at the scene's start already
    // reflect it. The probe is attached afterwards, and the assertion stops on an unfilled field
    // before a test dereferences it.
    void start(const BoardWorld::Seed& inSeed) {
        world_ = std::make_unique<BoardWorld>(inSeed);
        GrandManager::attachBean(probeRef_);
        ASSERT_TRUE(probe_->repository && probe_->smartBooster && probe_->weekend && probe_->ascension);
    }
    // The probe is detached while the world still exists, the reverse of the order in start().
    void TearDown() override {
        GrandManager::deattachBean(probeRef_);
        world_.reset();
    }

    PersistentData& data() { return world_->data(); }
    RuleProbe& rules() { return *probe_; }
    // The listed offer of that name, NONE when there is none.
    OfferModel listed(OfferEnum inName) { return probe_->repository->findOffer(inName); }
    // Seconds from now to the listed offer's expiry; -1 when it is not listed.
    std::int64_t secondsLeft(OfferEnum inName) {
        // timeLeft holds an absolute second on the test clock, not a duration, so moving the clock
        // changes this result even when the offer is untouched.
        const OfferModel offer = listed(inName);
        return offer.isNone() ? -1 : offer.timeLeft - now();
    }
    std::int64_t now() { return static_cast<std::int64_t>(world_->test.clock().unixSeconds()); }
    // Moves the time only and runs no frame. A rule that watches the clock per frame notices the
    // change after frame().
    void setClock(std::int64_t inUtc) { world_->test.clock().set(static_cast<double>(inUtc)); }
    void frame() { world_->frames(1); }
    // Sends the mail without touching the saved levels; a test that needs the new highest level on
    // record writes it itself.
    static void firstReach(int inLevel) { GM::sendMail(MailEnum::CREATURE_UNLOCKED_FIRST, inLevel); }

private:
    // Declared before the world so that the zone is in force during its whole life: members are
    // built in this order and destroyed in reverse.
    const TestSupport::ZoneScope zone_{"UTC"};
    std::unique_ptr<BoardWorld> world_;
    std::shared_ptr<RuleProbe> probe_ = std::make_shared<RuleProbe>();
    // Has to follow probe_, since its initialiser reads that pointer.
    Vellicor::Bean::BeanRef probeRef_ = Vellicor::Bean::BeanRef::of(probe_);
};

// The lambda copies both numbers, because it runs after this function has returned.
BoardWorld::Seed reached(int inLevel, int inWorldResets = 0) {
    return [=](PersistentData& d) {
        BoardTest::knowUpTo(d, inLevel);
        d.worldResets = inWorldResets;
    };
}

TEST_F(OfferRulesTest, TheStarterPackComesWithTheFirstReachOfLevelTenBeforeAnyWorldReset) {
    start(reached(9));
    EXPECT_TRUE(listed(OfferEnum::starter_pack).isNone());
    firstReach(10);
    EXPECT_EQ(secondsLeft(OfferEnum::starter_pack), kDay);
}

TEST_F(OfferRulesTest, AfterAWorldResetLevelTenBringsNoStarterPackButEveryRuleIsUnlocked) {
    // One world reset is enough to unlock the rules even at level 3; with none, level 11 still
    // lists nothing, as the next test shows.
    start(reached(3, 1));
    // At the game scene's start: the coins pack for a year and the booster pack for 999999 seconds.
    EXPECT_EQ(secondsLeft(OfferEnum::coins_pack), 31536000);
    EXPECT_EQ(secondsLeft(OfferEnum::boosters_pack), 999999);
    firstReach(10);
    EXPECT_TRUE(listed(OfferEnum::starter_pack).isNone());
    GM::sendMail(MailEnum::WORLD_UNLOCKED, 1);
    EXPECT_EQ(secondsLeft(OfferEnum::era_unlock_offer), 6 * kHour);
}

TEST_F(OfferRulesTest, BelowTheirLevelsTheRulesListNothing) {
    start(reached(11));
    GM::sendMail(MailEnum::WORLD_UNLOCKED, 1);
    // Looks at the whole saved list, so an offer from an unexpected rule fails the test too.
    EXPECT_TRUE(data().listOffers.empty());
}

// ---- the weekend window ----

struct WeekendCase {
    const char* name;
    const char* localTime;
    std::int64_t seconds;        // listed for, 0 for not at all
    std::int64_t secondsAnyDay;  // what the cheat lists for
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const WeekendCase& c, std::ostream* out) {
    *out << c.name;
}

class WeekendWindow : public ::testing::TestWithParam<WeekendCase> {};

// The normal window opens on Friday at 16:00 inclusive and closes at the midnight that ends
// Sunday. Friday 17:00 gives 7 hours to midnight plus two days, 198000 seconds; Friday 15:00 gives
// 0.
TEST_P(WeekendWindow, ListsUntilSundayMidnightFromFridayAtFour) {
    Engine::DateTime local;
    ASSERT_TRUE(Engine::DateTime::TryParseIso(GetParam().localTime, local));
    EXPECT_EQ(WeekendOffer::secondsToWeekendEnd(local), GetParam().seconds);
    // With the flag set, a time outside the window counts to the end of its own day: Friday 15:00
    // gives 9 hours, without the two weekend days, and Monday 10:00 gives 14. Inside the window
    // the flag changes nothing.
    EXPECT_EQ(WeekendOffer::secondsToWeekendEnd(local, true), GetParam().secondsAnyDay);
}

INSTANTIATE_TEST_SUITE_P(
    Days, WeekendWindow,
    ::testing::Values(
        WeekendCase{"FridayAtFive", "2026-01-02T17:00:00", 7 * kHour + 2 * kDay, 7 * kHour + 2 * kDay},
        WeekendCase{"FridayAtFour", "2026-01-02T16:00:00", 8 * kHour + 2 * kDay, 8 * kHour + 2 * kDay},
        WeekendCase{"FridayAtThree", "2026-01-02T15:00:00", 0, 9 * kHour},
        WeekendCase{"SaturdayMidnight", "2026-01-03T00:00:00", 2 * kDay, 2 * kDay},
        WeekendCase{"SundayAtTen", "2026-01-04T22:00:00", 2 * kHour, 2 * kHour},
        WeekendCase{"Monday", "2026-01-05T10:00:00", 0, 14 * kHour}),
    [](const ::testing::TestParamInfo<WeekendCase>& c) { return std::string(c.param.name); });

TEST_F(OfferRulesTest, TheWeekendPackIsListedInsideTheWindowAndNotReplaced) {
    start(reached(12));
    EXPECT_TRUE(listed(OfferEnum::weekend_pack).isNone()) << "Thursday";
    setClock(kStart + kDay + 17 * kHour);  // Friday 17:00
    // Calls the rule directly, so the listing does not depend on a frame or a mail.
    rules().weekend->weekend();
    EXPECT_EQ(secondsLeft(OfferEnum::weekend_pack), 7 * kHour + 2 * kDay);
    setClock(kStart + 2 * kDay);  // Saturday 00:00
    rules().weekend->weekend();
    EXPECT_EQ(secondsLeft(OfferEnum::weekend_pack), 7 * kHour + 2 * kDay - 7 * kHour)
        << "kept, not restarted";
}

// ---- the daily ascension pack ----

TEST_F(OfferRulesTest, ANewWednesdayListsWorldThreesSkinsForTwelveHours) {
    start(reached(20));
    setClock(kStart + 6 * kDay);  // Wednesday 00:00
    // The rule takes the weekday as an argument, so the clock has to be set to the same day for
    // the expiry to match.
    rules().ascension->newDay(static_cast<int>(Engine::DayOfWeek::Wednesday));
    const OfferModel offer = listed(OfferEnum::ascension_pack);
    ASSERT_FALSE(offer.isNone());
    // Midnight is 24 hours away here, so the pack gets its full 12 hours.
    EXPECT_EQ(offer.timeLeft - now(), 12 * kHour);
    EXPECT_EQ(offer.costInGems, 900);
    EXPECT_TRUE(offer.isCostInGems);
    EXPECT_EQ(offer.bundle, "tx_vkr_ascension_pack");
    // Eras count from zero: world 3 is era 2.
    EXPECT_EQ(AscensionPackOffer::getSkinEraFromOffer(offer), 2);
}

TEST_F(OfferRulesTest, TheAscensionPackNeedsTodaysWorldCompletedAndEndsAtMidnight) {
    start(reached(40));
    setClock(kStart + 3 * kDay);  // Sunday 00:00: world 7 needs level 42
    rules().ascension->newDay(static_cast<int>(Engine::DayOfWeek::Sunday));
    // Level 40 is short of the 42 that Sunday's world needs, so nothing is listed.
    EXPECT_TRUE(listed(OfferEnum::ascension_pack).isNone());

    setClock(kStart + 7 * kDay + 20 * kHour);  // Thursday 20:00
    rules().ascension->newDay(static_cast<int>(Engine::DayOfWeek::Thursday));
    // Twelve hours from 20:00 would run to 08:00 on Friday; the listing is cut to the 4 hours left
    // of Thursday.
    EXPECT_EQ(secondsLeft(OfferEnum::ascension_pack), 4 * kHour) << "never past local midnight";
    rules().ascension->newDay(9);
    EXPECT_EQ(secondsLeft(OfferEnum::ascension_pack), 4 * kHour) << "not a day: ignored";
}

TEST_F(OfferRulesTest, AWorldResetWithdrawsAnAscensionPackWhoseWorldWasNeverCompleted) {
    start(reached(30));
    setClock(kStart + 7 * kDay);  // Thursday: world 4, level 24
    rules().ascension->newDay(static_cast<int>(Engine::DayOfWeek::Thursday));
    ASSERT_FALSE(listed(OfferEnum::ascension_pack).isNone());
    // The all-time level is still high enough for world 4, so the first reset leaves the pack in
    // place.
    GM::sendMail(MailEnum::OFFERS_RESET);
    EXPECT_FALSE(listed(OfferEnum::ascension_pack).isNone());
    // Dropping the all-time highest level below 24 makes the same mail withdraw the pack, so the
    // decision is taken anew at each reset.
    data().evoMaxLevelAllTime = 20;
    GM::sendMail(MailEnum::OFFERS_RESET);
    EXPECT_TRUE(listed(OfferEnum::ascension_pack).isNone());
}

TEST(AscensionPackOffer, AnOfferWithoutAnAscendedSkinIsOfWorldZero) {
    EXPECT_EQ(AscensionPackOffer::getSkinEraFromOffer(OfferModel::COINS_PACK), 0);
    EXPECT_EQ(AscensionPackOffer::getSkinEraFromOffer(OfferModel::NONE), 0);
    EXPECT_EQ(AscensionPackOffer::getSkinEraFromOffer(OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_SUNDAY), 6);
}

// ---- the smart booster ----

TEST(SmartBoosterOffer, WaitsGrowByFortyFiveSecondsUpToHalfAnHour) {
    const auto& waits = SmartBoosterOffer::listTimeOfEvo();
    EXPECT_EQ(waits[0], 45);
    EXPECT_EQ(waits[1], 45);
    EXPECT_EQ(waits[2], 90);
    EXPECT_EQ(waits[16], 720);
    EXPECT_EQ(waits[39], 1755);
    EXPECT_EQ(waits[40], 1800);
    EXPECT_EQ(waits[49], 1800);
}

// Level 14 was reached at 580 seconds of play.
BoardWorld::Seed level14At580(float inTimePlayed) {
    return [=](PersistentData& d) {
        BoardTest::knowUpTo(d, 14);
        d.timeLeftToCreaturesUnlocked.assign(43, 0);
        d.timeLeftToCreaturesUnlocked[1] = 500;
        d.timeLeftToCreaturesUnlocked[14] = 80;
        d.timePlayed = inTimePlayed;
    };
}

TEST_F(OfferRulesTest, ALevelReachedQuicklyArmsTheTimerAndItsRingListsTheBooster) {
    start(level14At580(600.0f));
    // Written before the mail goes out, so a handler that reads the highest level finds 15.
    data().evoMaxLevel = 15;
    firstReach(15);
    EXPECT_TRUE(listed(OfferEnum::smart_booster).isNone());
    // The wait runs from level 14, not from now: 580 + 720 = 1300 seconds of play, of which 600
    // have passed, leaving 700.
    const std::int64_t armedAt = now() + 700;
    EXPECT_EQ(rules().smartBooster->offerTimer, armedAt);

    // Play goes on until the wait has passed since level 14.
    data().timePlayed = 600.0f + 701.0f;
    // Play time and clock are moved separately and have to agree. Play stands at 1301, which is
    // 721 seconds after level 14 and past the 720 wait, and the clock is one second past the
    // alarm.
    setClock(armedAt + 1);
    frame();
    // Zero means no alarm is set, so the ring also disarms the timer.
    EXPECT_EQ(rules().smartBooster->offerTimer, 0);
    EXPECT_EQ(secondsLeft(OfferEnum::smart_booster), 3 * kHour);
}

TEST_F(OfferRulesTest, ALevelReachedSlowlyListsTheBoosterAtOnceAndAWorldResetWithdrawsIt) {
    // Level 15 comes 400 seconds after level 14, against 20 in the test above, and that is slow
    // enough to skip the timer.
    start(level14At580(980.0f));
    rules().repository->clear();  // level 14 took long too: listed at the start already
    data().evoMaxLevel = 15;
    firstReach(15);
    EXPECT_EQ(secondsLeft(OfferEnum::smart_booster), 3 * kHour);
    GM::sendMail(MailEnum::OFFERS_RESET);
    EXPECT_TRUE(listed(OfferEnum::smart_booster).isNone());
}

}  // namespace
