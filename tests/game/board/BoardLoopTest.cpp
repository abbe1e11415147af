/*
 * Checks what the board does as time passes: the mails and saves of its heartbeat, the timers that
 * run down, the pay for time away, the time warp and the changes to each currency. The function
 * given to BoardWorld edits the record before the board starts, so time away is staged by moving
 * lastLoginTime, while the tests on pausing use the runtime and its clock. Results are read from
 * the live record, and from onDisk() where the moment of saving matters. Frame counts and
 * half-second margins are chosen to fall just before or after a threshold.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/framework/MailData.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Clock.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/UIPig.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::knowUpTo;
using BoardTest::Listen;
using BoardTest::put;
using Vellicor::Observer::MailEnum;

// lastLoginTime counts in these units, 100 nanoseconds each. The type is 64 bits wide because two
// hours are already 72,000,000,000 ticks, too many for 32 bits.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Four level-6 creatures (45 coins per second each) in the first world.
void fourSixes(Vellicor::Models::PersistentData& d) {
    // The four creatures together earn 4 x 45 = 180 coins per second, the figure the offline and
    // warp tests build on.
    knowUpTo(d, 6);
    for (int s = 0; s < 4; ++s)
        put(d, 0, s, 6);
}

TEST(HeartbeatTest, TickEveryFrameAndTickPerSecondFromTheFirstFrameOnce_aSecond) {
    // The listeners are created before the world, so the mails of the frame that runs during the
    // start are counted too.
    Listen ticks(MailEnum::TICK);
    Listen seconds(MailEnum::TICK_PER_SECOND);
    BoardWorld world;
    EXPECT_EQ(ticks.mails().size(), 1u);
    EXPECT_EQ(seconds.mails().size(), 1u);
    world.frames(120);
    // One mail from the start and one for each of the 120 frames.
    EXPECT_EQ(ticks.mails().size(), 121u);
    // One at the start plus two more: 120 frames are two seconds.
    EXPECT_EQ(seconds.mails().size(), 3u);
}

TEST(HeartbeatTest, TheRecordIsSavedOnceAMinuteOfGameTime) {
    BoardWorld world;
    world.seconds(30.0f);
    // The file still holds the 600 seconds played that the record began with, because half a
    // minute has not yet caused a save.
    EXPECT_FLOAT_EQ(world.onDisk()->timePlayed, 600.0f);
    world.seconds(31.0f);
    // 61 seconds have passed, so the save at one minute wrote about 660; the bound leaves half a
    // second for frame steps.
    EXPECT_GE(world.onDisk()->timePlayed, 659.5f);
}

TEST(HeartbeatTest, TheEggTimerBringsAnEggEveryInterval) {
    BoardWorld world([](auto& d) { d.upgradesData.eggSpawn = 4; });  // 10 - 0.5 x 4 = 8 s
    ASSERT_EQ(world.occupied(0), 1);
    // 7.9 seconds fall just short of the 8-second interval, and the next 0.2 pass it.
    world.seconds(7.9f);
    EXPECT_EQ(world.occupied(0), 1);
    world.seconds(0.2f);
    EXPECT_EQ(world.occupied(0), 2);
    EXPECT_TRUE(world.consistent());
}

TEST(HeartbeatTest, TheStarterOfferStartsAfterAnHourOfPlayAndIsSavedThen) {
    // Half a second short of 3600, so the single second below crosses the hour.
    BoardWorld world([](auto& d) { d.timePlayed = 3599.5f; });
    EXPECT_FALSE(world.data().offerData.starterOfferShowed);
    world.seconds(1.0f);
    EXPECT_TRUE(world.data().offerData.starterOfferShowed);
    EXPECT_GT(world.data().offerData.starterOfferTimeLeft, 3599.0f);
    // The flag is already on disk, far sooner than the save of every minute would have put it
    // there.
    EXPECT_TRUE(world.onDisk()->offerData.starterOfferShowed);
}

TEST(HeartbeatTest, TheMergerCoolsDownAndMarksItselfReady) {
    BoardWorld world([](auto& d) {
        d.worldUnlocked = 2;
        d.mergerCooldown = 1.0f;
    });
    UIIngame& hud = *world.gc()._uiIngame;
    // The cooldown of 1 second is half gone here; the next 0.6 overshoot it, and the value must
    // stop at exactly 0, not below.
    world.seconds(0.5f);
    EXPECT_FALSE(hud.icoMerger->activeSelf());
    world.seconds(0.6f);
    EXPECT_EQ(world.data().mergerCooldown, 0.0f);
    EXPECT_TRUE(hud.icoMerger->activeSelf());
    EXPECT_FALSE(hud.uiMergerTimer->activeSelf());
}

TEST(HeartbeatTest, TheRewardVideoBudgetRefillsTenSecondsAfterTheStart) {
    BoardWorld world([](auto& d) { d.rewardVideosLeft = 0; });
    // Checked on both sides of the ten seconds, at 9.5 and at 10.5.
    world.seconds(9.5f);
    EXPECT_EQ(world.data().rewardVideosLeft, 0);
    world.seconds(1.0f);
    EXPECT_EQ(world.data().rewardVideosLeft, world.gc().REWARD_VIDEO_MAX);
}

// ---- offline time -------------------------------------------------------------------------------

struct PiggyCase {
    // In the cases below, level 1 pays for at most 1800 seconds, level 2 for 3600, and level 0
    // pays nothing.
    int piggyBank;
    std::int64_t offline;
    float boostX2;
    float coins;
    // A short absence is paid without a window: 60 seconds bring coins but leave it closed.
    bool window;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case;
// without it the raw bytes would be printed.
void PrintTo(const PiggyCase& c, std::ostream* os) {
    *os << "piggy " << c.piggyBank << ", " << c.offline << " s away, boost " << c.boostX2;
}

class PiggyTest : public ::testing::TestWithParam<PiggyCase> {};

TEST_P(PiggyTest, TheStartPaysThePiggyBankForTheTimeAway) {
    const PiggyCase c = GetParam();
    BoardWorld world([&](auto& d) {
        fourSixes(d);
        d.upgradesData.piggyBank = c.piggyBank;
        d.boostX2Cooldown = c.boostX2;
        // Moves the last login into the past, so the start itself sees the absence and no frames
        // need to run for it.
        d.lastLoginTime -= c.offline * kTicksPerSecond;
    });
    EXPECT_EQ(world.gc().offlineTimeInSeconds, c.offline);
    // With a boost of 600 seconds, 1200 of the 1800 paid seconds earn 18 and 600 earn 36, which
    // makes 43,200.
    EXPECT_FLOAT_EQ(world.data().Coins(), c.coins);
    EXPECT_EQ(world.gc()._uiIngame->uiPig->IsActive(), c.window);
    EXPECT_TRUE(world.data().isOfflineTimerResetOk);
}

// coinsPS 180; 10 % of it per second, twice that for the seconds of a running x2 boost.
INSTANTIATE_TEST_SUITE_P(Cases, PiggyTest,
                         ::testing::Values(PiggyCase{1, 7200, 0.0f, 1800 * 18.0f, true},
                                           PiggyCase{2, 7200, 0.0f, 3600 * 18.0f, true},
                                           PiggyCase{1, 7200, 600.0f, 1200 * 18.0f + 600 * 36.0f, true},
                                           PiggyCase{1, 60, 0.0f, 60 * 18.0f, false},
                                           PiggyCase{0, 7200, 0.0f, 0.0f, false}));

TEST(OfflineTest, ResumingPaysThePiggyBankAgain) {
    BoardWorld world([](auto& d) {
        fourSixes(d);
        d.upgradesData.piggyBank = 1;
    });
    world.runtime().setApplicationPaused(true);
    // The clock moves while the application is paused and no frame runs, so the coins can only
    // come from the handling of the resume.
    world.test.clock().advance(600.0);
    Engine::LogCapture log;
    world.runtime().setApplicationPaused(false);
    EXPECT_TRUE(log.contains("info: Awakened!"));
    EXPECT_TRUE(log.contains("info: Last activity was 600 seconds ago"));
    // 600 seconds are under the 1800 that level 1 pays for, so all of them count: 10,800 coins,
    // with one coin of tolerance.
    EXPECT_NEAR(world.data().Coins(), 600 * 18.0f, 1.0f);
}

TEST(OfflineTest, TenMinutesAwayRefillFiveFreePlacesWithEggs) {
    BoardWorld world([](auto& d) {
        knowUpTo(d, 3);
        // Leaves exactly five places free and fills the rest with levels 1, 2 and 3 in turn, so
        // every egg found later came from the time away.
        for (int s = 0; s < GameController::MAX_CREATURES - 5; ++s)
            put(d, 0, s, 1 + s % 3);
        // Ten minutes are time for far more than five eggs, so the free places set the limit and
        // the spawn timer must still end within its normal range.
        d.lastLoginTime -= 600 * kTicksPerSecond;
        d.spawnTimeLeft = 4.0f;
    });
    EXPECT_EQ(world.ofLevel(0, 0).size(), 5u);
    EXPECT_EQ(world.occupied(0), GameController::MAX_CREATURES);
    EXPECT_GE(world.data().spawnTimeLeft, 0.0f);
    EXPECT_LE(world.data().spawnTimeLeft, world.gc().SPAWN_TIME_BASE);
    EXPECT_TRUE(world.consistent());
}

TEST(OfflineTest, TimeAwayRunsDownEveryTimer) {
    BoardWorld world([](auto& d) {
        d.boostX2Cooldown = 500.0f;
        d.mergerCooldown = 100.0f;
        d.x2Data.eraTimers = {30.0f, 500.0f, 0, 0, 0, 0, 0};
        d.alienDNAPS = 2.0f;
        // 200 seconds away: the boost falls from 500 to 300, while the merger's 100 and the first
        // era's 30 run out and stop at 0.
        d.lastLoginTime -= 200 * kTicksPerSecond;
    });
    const auto& d = world.data();
    EXPECT_NEAR(d.boostX2Cooldown, 300.0f, 0.5f);
    EXPECT_EQ(d.mergerCooldown, 0.0f);
    EXPECT_EQ(d.x2Data.eraTimers[0], 0.0f);
    // Capped at the full length, then run down by the game's own frames since.
    EXPECT_NEAR(d.x2Data.eraTimers[1], world.gc().X2_TIMER_BONUS, 0.1f);
    // Two per second over 200 seconds.
    EXPECT_FLOAT_EQ(d.alienDNAStored, 400.0f);
}

TEST(OfflineTest, AClockThatWentBackCountsAsNoTimeAway) {
    BoardWorld world([](auto& d) {
        d.upgradesData.piggyBank = 1;
        // The last login lies an hour in the future; the negative difference has to become 0 and
        // not a negative payment.
        d.lastLoginTime += 3600 * kTicksPerSecond;
    });
    EXPECT_EQ(world.gc().offlineTimeInSeconds, 0);
    EXPECT_EQ(world.data().Coins(), 0.0f);
}

// ---- time warp and currencies -------------------------------------------------------------------

TEST(TimewarpTest, AnHourOfWarpPaysTheIncomeWithTheBoostAndFillsTheFirstWorld) {
    BoardWorld world([](auto& d) {
        fourSixes(d);
        d.boostX2Cooldown = 1800.0f;
    });
    const float coinsPS = world.data().coinsPS;
    ASSERT_FLOAT_EQ(coinsPS, 180.0f);
    world.data().boostX2Cooldown = 1800.0f;  // as seeded, before the frames since the start ran it down
    world.gc().Timewarp(3600.0f);
    // The boosted 1800 seconds count double, so the hour pays as 3600 + 1800 = 5400 seconds of
    // income, or 972,000 coins.
    EXPECT_FLOAT_EQ(world.data().Coins(), coinsPS * 5400.0f);
    EXPECT_EQ(world.occupied(0), GameController::MAX_CREATURES);
    // The warp uses the boost for its sum but does not run it down.
    EXPECT_EQ(world.data().boostX2Cooldown, 1800.0f);
    EXPECT_TRUE(world.gc()._uiIngame->fx_timewarp->activeSelf());
    EXPECT_FLOAT_EQ(world.onDisk()->Coins(), coinsPS * 5400.0f);
    EXPECT_TRUE(world.consistent());
}

struct CoinsCase {
    float add;
    int goldDNAActive;
    int dnaBonus;
    float boostX2;
    float expected;
};

void PrintTo(const CoinsCase& c, std::ostream* os) {
    *os << c.add << " with gold " << c.goldDNAActive << ", bonus " << c.dnaBonus << ", boost " << c.boostX2;
}

class AddCoinsTest : public ::testing::TestWithParam<CoinsCase> {};

TEST_P(AddCoinsTest, GainsTakeGoldDNAAndTheBoostLossesDoNot) {
    const CoinsCase c = GetParam();
    BoardWorld world([&](auto& d) {
        d.goldDNAActive = c.goldDNAActive;
        d.upgradesData.upgradeDNABonus = c.dnaBonus;
        d.boostX2Cooldown = c.boostX2;
        d.Coins(1000.0f);
    });
    // Set again after the start, so the difference below contains nothing but the one AddCoins
    // call.
    world.data().Coins(1000.0f);
    world.gc().AddCoins(c.add);
    EXPECT_FLOAT_EQ(world.data().Coins() - 1000.0f, c.expected);
}

// Each active gold DNA adds 10 %, and each bonus level one more point to that: 2 x 10 % with the
// boost gives 100 x 1.2 x 2 = 240, and 2 x 15 % gives 130. The loss of 50 goes through unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, AddCoinsTest,
                         ::testing::Values(CoinsCase{100, 0, 0, 0, 100}, CoinsCase{100, 2, 0, 100, 240},
                                           CoinsCase{100, 2, 5, 0, 130}, CoinsCase{-50, 2, 5, 100, -50}));

TEST(CurrencyTest, GemsAreAnnouncedAddedAndSaved) {
    BoardWorld world;
    Listen income(MailEnum::GEMS_INCOME);
    world.gc().AddGems(25, "taskComplete", "3");
    // Fatal on purpose, since the first mail is read next.
    ASSERT_EQ(income.mails().size(), 1u);
    const auto map = income.mails()[0].data.as<Vellicor::Observer::MailMap>();
    EXPECT_EQ(map.at("value").as<int>(), 25);
    EXPECT_EQ(map.at("type").as<std::string>(), "taskComplete");
    EXPECT_EQ(map.at("type2").as<std::string>(), "3");
    EXPECT_EQ(world.data().gems, 25);
    EXPECT_EQ(world.data().gemsGainedTotal, 25);
    EXPECT_EQ(world.onDisk()->gems, 25);
    world.gc().AddGemsPurchased(100, "tx_vkr_gem_bundle_0_99");
    EXPECT_EQ(income.mails()[1].data.as<Vellicor::Observer::MailMap>().at("type").as<std::string>(),
              "purchase");
    EXPECT_EQ(world.data().gemsPurchased, 100);
    // Bought gems count towards the total gained as well: 25 + 100.
    EXPECT_EQ(world.data().gemsGainedTotal, 125);
    world.gc().AddAlienDNA(2.5f);
    EXPECT_FLOAT_EQ(world.data().alienDNA, 2.5f);
}

TEST(PauseTest, PausingSavesAndQuittingSavesWithAFarewell) {
    BoardWorld world;
    world.seconds(5.0f);
    world.runtime().setApplicationPaused(true);
    // The record began at 600 seconds; five more were played, and the bound allows for the frame
    // steps.
    EXPECT_GT(world.onDisk()->timePlayed, 604.0f);
    // Resumed so that the clock of play runs again and the save on quitting has new time to show.
    world.runtime().setApplicationPaused(false);
    world.seconds(5.0f);
    Engine::LogCapture log;
    world.runtime().quit();
    EXPECT_TRUE(log.contains("Application ending after"));
    EXPECT_GT(world.onDisk()->timePlayed, 609.0f);
}

}  // namespace
