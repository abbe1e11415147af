/*
 * Runs the testers' cheats against a board scenario and checks what they leave in the save record.
 * Most tests call a GameController cheat method directly and compare the record before and after;
 * the soft-reset test reads the save back from disk, and the last one goes through the UI by
 * script clicks. All of them share the live PersistentDataManager and GameController singletons
 * that the BoardScenario member brings up, so those accessors work only while that member exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/audio_text/Localizator.h"
#include "game/board/GameController.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/hud/UIIngame.h"
#include "ui/settings/UISettings.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

class CheatButtons : public ::testing::Test {
protected:
    CheatButtons() : game_([](PersistentData& d) { BoardScenarioTest::knowUpTo(d, 8); }) {
        // The Localizator component is added by hand, and one frame runs so that it is in place
        // before a test body starts.
        game_.host().runtime().createObject("Localizator").AddComponent<Vellicor::Localizator>();
        game_.run("frames 1");
    }
    PersistentData& data() { return *PersistentDataManager::Instance(); }
    GameController& gc() { return *GameController::instance; }
    // The testers' way in: the hidden enabler of the settings window, then its cheats button.
    void openPanel() {
        // The ASSERT macros return from the enclosing function, so this helper has to return void,
        // and a failed click ends the helper but not the test that called it.
        ASSERT_EQ(game_.run("click HUD/BottomPanel/ButtonSettings"), "ok\n");
        // The bound is inclusive, so the enabler gets CHEATS_ENABLER_TAPS + 1 clicks before the
        // cheats button is pressed.
        for (int i = 0; i <= UISettings::CHEATS_ENABLER_TAPS; ++i)
            ASSERT_EQ(game_.run("click HUDCommon/Windows/UISettings/CheatsEnabler"), "ok\n");
        ASSERT_EQ(game_.run("click HUDCommon/Windows/UISettings/CheatPanel/ButtonCheats"), "ok\n");
        ASSERT_EQ(game_.run("click HUDCommon/Windows/UISettings/ButtonClose"), "ok\n");
        game_.run("frames 1");
    }

    BoardScenario game_;
};

TEST_F(CheatButtons, SomeMoneyTwiceGivesItsGemsCoinsAndCountsATenthOfTheGems) {
    const int gems = data().gems;
    const float coins = data().Coins();
    gc().CheatSomeMoney();
    gc().CheatSomeMoney();
    EXPECT_EQ(data().gems, gems + 10000);
    // At 2e24 neighbouring floats lie about 1.4e17 apart, so an ordinary starting balance vanishes
    // in the rounding and the comparison is really about the two presses of 1e24.
    EXPECT_FLOAT_EQ(data().Coins(), coins + 2e24f);
    EXPECT_FLOAT_EQ(data().cheatedCoins, 2e24f);
    EXPECT_EQ(data().cheatedGems, 1000) << "counted as written: 500 for the 5000 gems of each press";
}

TEST_F(CheatButtons, DailyClaimsOneDayLess108SecondsAgoInTheRoundTripForm) {
    gc().CheatDaily();
    const std::string& saved = data().dailyReward.lastRewardClaimedTime;
    // The length is compared before parsing, which pins the seven fractional digits as well as the
    // trailing Z: 28 characters in all.
    ASSERT_EQ(saved.size(), std::string("2026-01-01T00:00:00.0000000Z").size()) << saved;
    EXPECT_EQ(saved.back(), 'Z');
    Engine::DateTime claimed;
    ASSERT_TRUE(Engine::DateTime::TryParseIso(saved, claimed)) << saved;
    // One day is 86400 seconds, and 86400 - 108 = 86292. The millisecond of tolerance absorbs
    // double rounding.
    EXPECT_NEAR(Engine::Clock::current().unixSeconds() - claimed.UnixSeconds(), 86292.0, 0.001);
}

TEST_F(CheatButtons, ShuttleCheatsCompleteTheStagesAndTheLaunch) {
    gc().CheatShuttleBuild();
    EXPECT_TRUE(data().shuttle.completedAll());
    gc().CheatShuttleFuel();
    EXPECT_TRUE(data().shuttle.prepareToLaunch.isCompleted());
}

TEST_F(CheatButtons, OffersPutEveryRuleOnSale) {
    ASSERT_TRUE(data().listOffers.empty());
    gc().CheatOffers();
    EXPECT_FALSE(data().listOffers.empty());
}

TEST_F(CheatButtons, SoftResetLeavesAFreshGameOnDisk) {
    data().gems = 4321;
    gc().SoftReset();
    // The save is read only after two frames have run, and the odd gem count set above serves as
    // the marker that must be gone from it.
    game_.run("frames 2");
    const auto disk = game_.onDisk();
    ASSERT_TRUE(disk);
    EXPECT_NE(disk->gems, 4321);
}

TEST_F(CheatButtons, ThePanelOpensFromSettingsAndItsButtonsWork) {
    openPanel();
    EXPECT_TRUE(game_.shown("HUD/CheatButtons"));
    const float dna = data().alienDNA;
    EXPECT_EQ(game_.run("click HUD/CheatButtons/ButtonAlienDNA"), "ok\n");
    EXPECT_FLOAT_EQ(data().alienDNA, dna + 500000.0f);
    const float coins = data().Coins();
    EXPECT_EQ(game_.run("click HUD/CheatButtons/ButtonLaunchFx"), "ok\n");
    game_.run("seconds 3");
    // The bound is one-sided, so other coins earned during the three seconds do not fail the test.
    EXPECT_GE(data().Coins(), coins + 5000.0f);
    EXPECT_EQ(game_.run("click HUD/CheatButtons/ButtonConsole"), "ok\n");
    game_.run("frames 1");
    EXPECT_TRUE(game_.shown("HUD/Console"));
    EXPECT_EQ(game_.run("click HUD/CheatButtons/ButtonClose"), "ok\n");
    EXPECT_FALSE(game_.shown("HUD/CheatButtons"));
}

}  // namespace
