/*
 * Drives the boosts window, the daily reward and the piggy bank through clicks, and compares the
 * saved record before and after. The boost tests start from the HUD button and go through
 * UIBoosts, while the daily reward is shown directly on the HUD object and the piggy bank opens
 * after time away. The paths with enough gems, with too few and with a closed button are set
 * against each other. Income keeps running during a script, so coins are checked within bounds.
 * Cases with the same steps but other numbers share one parameterised test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "features/calendar/DailyRewardController.h"
#include "game/board/GameController.h"
#include "game/save/PersistentDataManager.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/boosts/UIX2Window.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/UIDailyReward.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::count;
using BoardScenarioTest::knowUpTo;
using BoardScenarioTest::PersistentData;
using BoardScenarioTest::put;

const std::string kW = "HUDCommon/Windows/";
const std::string kOpenBoosts = "click HUD/BottomPanel/ButtonBoosts\n";

// True only if the answer begins with an error, so it judges the first command of a script. Use it
// with single commands.
bool refused(const std::string& inAnswer) {
    return inAnswer.rfind("error", 0) == 0;
}

// ---- the x2 window ----

struct X2Case {
    const char* name;
    int gems;
    float cooldown;  // seconds of x2 income already running
    float expectedCooldown;
    int expectedGems;
    int expectedBoostsUsed;
    bool noGemsPopup;
};

// GoogleTest prints a failing parameter with this operator; without one it would print the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const X2Case& c) {
    return out << c.name;
}

class X2ForGems : public ::testing::TestWithParam<X2Case> {};

TEST_P(X2ForGems, AddsItsHoursOnlyWhenPaid) {
    const X2Case& c = GetParam();
    BoardScenario game([&c](PersistentData& d) {
        knowUpTo(d, 6);
        d.gems = c.gems;
        d.boostX2Cooldown = c.cooldown;
    });
    ASSERT_EQ(game.run(kOpenBoosts + "click " + kW + "UIBoosts/ButtonX2"), "ok\nok\n");
    EXPECT_TRUE(game.shown(kW + "UIX2Window"));
    EXPECT_FALSE(game.shown(kW + "UIBoosts"));
    EXPECT_EQ(game.run("click " + kW + "UIX2Window/ButtonGems"), "ok\n");
    const auto d = game.saved();
    // The boost runs down while the script plays, hence a tolerance of one second.
    EXPECT_NEAR(d->boostX2Cooldown, c.expectedCooldown, 1.0f);
    EXPECT_EQ(d->GemsTotal(), c.expectedGems);
    EXPECT_EQ(d->questData.boostsUsed, c.expectedBoostsUsed);
    EXPECT_EQ(game.shown(kW + "UIMessageNoGems"), c.noGemsPopup);
}

// A purchase adds 4 * 3600 = 14400 s for 30 gems: on top of 3600 s already running that makes
// 18000, and 100 gems become 70. With 29 gems nothing changes but the popup. The names become part
// of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Boosts, X2ForGems,
                         ::testing::Values(X2Case{"FourHoursForThirtyGems", 100, 0, 14400, 70, 1, false},
                                           X2Case{"StacksOnARunningBoost", 30, 3600, 18000, 0, 1, false},
                                           X2Case{"TooFewGemsChangeNothing", 29, 0, 0, 29, 0, true}),
                         [](const auto& inInfo) { return std::string(inInfo.param.name); });

TEST(Boosts, TheX2ButtonsCloseAtEightHoursLeft) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 6);
        d.gems = 100;
        // The margin of 100 s keeps the boost above the limit while it runs down during the
        // script.
        d.boostX2Cooldown = UIX2Window::FULL_SECONDS + 100.0f;
    });
    game.run(kOpenBoosts + "click " + kW + "UIBoosts/ButtonX2\nframes 2");
    EXPECT_TRUE(refused(game.run("click " + kW + "UIX2Window/ButtonGems")));
    EXPECT_EQ(game.saved()->GemsTotal(), 100);
}

// ---- time warps ----

TEST(Boosts, AnEightHourWarpWithoutTheGemsWarpsNothingButCountsTheBoost) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 6);
        put(d, 0, 0, 6);
        d.gems = 5;
    });
    const float before = game.saved()->Coins();
    EXPECT_EQ(game.run(kOpenBoosts + "click " + kW + "UIBoosts/ButtonTimewarp8H"), "ok\nok\n");
    const auto d = game.saved();
    EXPECT_TRUE(game.shown(kW + "UIMessageNoGems"));
    EXPECT_EQ(d->GemsTotal(), 5);
    // Eight hours at 45 coins would be 1,296,000; the bound leaves room for ordinary income only.
    EXPECT_LT(d->Coins() - before, 1000.0f);  // no eight hours of income
    // Counted although nothing was paid, unlike the x2 boost, which is not counted when gems are
    // missing.
    EXPECT_EQ(d->questData.boostsUsed, 1);
}

TEST(Boosts, AnHourWarpForGemsPaysAnHourOfIncome) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 6);
        put(d, 0, 0, 6);  // 45 coins a second
        d.gems = 100;
    });
    const float before = game.saved()->Coins();
    game.run(kOpenBoosts + "click " + kW + "UIBoosts/ButtonTimewarp1H");
    const auto d = game.saved();
    EXPECT_EQ(d->GemsTotal(), 80);
    // 3600 * 45 = 162,000 coins. This is a lower bound, since normal income may come on top. The
    // warp costs 100 - 80 = 20 gems.
    EXPECT_GE(d->Coins() - before, 3600.0f * 45.0f);
    EXPECT_EQ(d->questData.boostsUsed, 1);
}

// ---- world reset ----

TEST(Boosts, TheWorldResetConfirmResetsTheWorldAndClosesBothWindows) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 12);
        for (int s = 0; s < 5; ++s)
            put(d, 0, s, 3);
        d.Coins(5000.0f);
        d.gems = 321;
        d.goldDNA = 7;
        d.goldDNAActive = 3;
        d.worldResets = 1;
    });
    ASSERT_EQ(game.run(kOpenBoosts + "click " + kW + "UIBoosts/ButtonResetWorld"), "ok\nok\n");
    // The confirm part stays hidden until ButtonReset is clicked, so a reset takes two clicks.
    EXPECT_FALSE(game.shown(kW + "UIResetWorld/Confirm"));
    EXPECT_TRUE(game.shown(kW + "UIResetWorld/WorldResets"));
    EXPECT_EQ(game.run("click " + kW + "UIResetWorld/ButtonReset"), "ok\n");
    EXPECT_EQ(game.run("click " + kW + "UIResetWorld/Confirm/ButtonConfirm\nframes 3"), "ok\nok\n");
    EXPECT_FALSE(game.shown(kW + "UIResetWorld"));
    EXPECT_FALSE(game.shown(kW + "UIBoosts"));
    const auto d = game.saved();
    // The collected gold DNA moves over to the active amount: 3 + 7 = 10, with 0 left. Gems are
    // untouched by the reset.
    EXPECT_EQ(d->goldDNAActive, 10);
    EXPECT_EQ(d->goldDNA, 0);
    EXPECT_EQ(d->worldResets, 2);
    EXPECT_EQ(d->gems, 321);
    EXPECT_EQ(d->evoMaxLevel, 0);
    EXPECT_EQ(count(*d, 0, 3), 0);
    // The emptied world starts again with a single egg.
    EXPECT_EQ(count(*d, 0, 0), 1);
}

TEST(Boosts, WithoutGoldDNAThereIsNothingToResetWith) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 12);
        d.goldDNA = 0;
        d.worldResets = 0;
    });
    game.run(kOpenBoosts + "click " + kW + "UIBoosts/ButtonResetWorld");
    EXPECT_TRUE(refused(game.run("click " + kW + "UIResetWorld/ButtonReset")));
    // The counter is hidden at zero resets; the test above, with one reset, sees it.
    EXPECT_FALSE(game.shown(kW + "UIResetWorld/WorldResets"));
    EXPECT_EQ(game.saved()->evoMaxLevel, 12);
}

// ---- daily reward ----

struct DailyCase {
    const char* name;
    int inRow;  // the streak before today's claim
    int gems;   // what today's claim adds to each
    int gemVault;
    int goldDNA;
};

std::ostream& operator<<(std::ostream& out, const DailyCase& c) {
    return out << c.name;
}

class DailyRewardClaim : public ::testing::TestWithParam<DailyCase> {};

TEST_P(DailyRewardClaim, PaysTheDaysRewardAndAdvancesTheStreak) {
    const DailyCase& c = GetParam();
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 8);
        d.gems = 0;
    });
    // Fetched after the game has started, because the controller belongs to the running game.
    DailyRewardController* daily = DailyRewardController::instance;
    ASSERT_NE(daily, nullptr);
    // Claimed yesterday, so the streak runs on today.
    const auto live = PersistentDataManager::Instance();
    // Written to the live record and not in the seed, since the current day is known only once the
    // game runs.
    live->dailyReward.rewardsInRow = c.inRow;
    live->dailyReward.rewardsInRowSaved = c.inRow;
    // The day of the last claim is stored as text, so the number is converted here and in the
    // check below.
    live->dailyReward.lastRewardClaimedTime = std::to_string(daily->nowDay - 1);
    // The vault need not be empty at the start, so only its growth is compared.
    const int vaultBefore = live->dnaBankValue;
    live->goldDNA = 0;
    // The next line dereferences the HUD, so a missing one has to end the test here.
    ASSERT_NE(GameController::hud(), nullptr);
    GameController::hud()->uiDailyReward->Show();
    game.run("frames 2");
    EXPECT_EQ(game.run("click " + kW + "UIDailyReward/ButtonCollect\nframes 2"), "ok\nok\n");
    EXPECT_FALSE(game.shown(kW + "UIDailyReward"));
    const auto d = game.saved();
    EXPECT_EQ(d->GemsTotal(), c.gems);
    EXPECT_EQ(d->dnaBankValue - vaultBefore, c.gemVault);
    EXPECT_EQ(d->goldDNA, c.goldDNA);
    EXPECT_EQ(d->dailyReward.rewardsInRow, c.inRow + 1);
    EXPECT_EQ(d->dailyReward.daysRewarded, 1);
    EXPECT_EQ(d->dailyReward.lastRewardClaimedTime, std::to_string(daily->nowDay));
}

// inRow counts the days before today, so 8 stands for the ninth day, with 500 for the vault. A
// streak of 20 is the twenty-first day and still pays the 50 gems of the fifteenth.
INSTANTIATE_TEST_SUITE_P(Daily, DailyRewardClaim,
                         ::testing::Values(DailyCase{"FirstDayFiveGems", 0, 5, 0, 0},
                                           DailyCase{"ThirdDayTenGems", 2, 10, 0, 0},
                                           DailyCase{"NinthDayFillsTheVault", 8, 0, 500, 0},
                                           DailyCase{"FourteenthDayGoldDNA", 13, 0, 0, 5},
                                           DailyCase{"PastTheFifteenthTheLastDayRepeats", 20, 50, 0, 0}),
                         [](const auto& inInfo) { return std::string(inInfo.param.name); });

// ---- piggy bank ----

TEST(PiggyBank, TheGemOptionTriplesTheOfflineEarningsOnce) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 6);
        d.upgradesData.piggyBank = 1;
        d.gems = 50;
        for (int s = 0; s < 4; ++s)
            put(d, 0, s, 6);
    });
    game.run("pause\nclock +7200\nresume");
    ASSERT_TRUE(game.shown(kW + "UIPig"));
    // 1800 s at 180 coins and a tenth of that: 32400.
    const float earned = 1800 * 180 * 0.1f;  // paid by the piggy check already
    // Read after the window has opened, so the first share is already included and the click adds
    // only the other two, 64800 coins.
    const float before = game.saved()->Coins();
    EXPECT_EQ(game.run("click " + kW + "UIPig/ButtonGems"), "ok\n");
    EXPECT_FALSE(game.shown(kW + "UIPig"));
    // The window is closed, so a second click finds no button and cannot pay again.
    EXPECT_TRUE(refused(game.run("click " + kW + "UIPig/ButtonGems")));
    game.run("frames 10");
    const auto d = game.saved();
    // 50 - 40 = 10 gems for the option, charged once.
    EXPECT_EQ(d->GemsTotal(), 40);
    // Two more shares of the earnings, and no more than a few seconds of income besides.
    EXPECT_NEAR(d->Coins() - before, 2 * earned, 2 * 3 * 180.0f);
}

TEST(PiggyBank, TheGemOptionWithoutTheGemsPaysNothing) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 6);
        d.upgradesData.piggyBank = 1;
        // Below the 10 gems that the option costs.
        d.gems = 3;
        for (int s = 0; s < 4; ++s)
            put(d, 0, s, 6);
    });
    game.run("pause\nclock +7200\nresume");
    const float before = game.saved()->Coins();
    EXPECT_EQ(game.run("click " + kW + "UIPig/ButtonGems"), "ok\n");
    EXPECT_TRUE(game.shown(kW + "UIMessageNoGems"));
    const auto d = game.saved();
    EXPECT_EQ(d->GemsTotal(), 3);
    // Room for two payouts of 3 * 180 = 540 coins, far below the 64800 that the option would pay.
    EXPECT_LT(d->Coins() - before, 2 * 3 * 180.0f);
}

}  // namespace
