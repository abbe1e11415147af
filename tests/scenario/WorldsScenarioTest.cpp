/*
 * Plays scripted games on a seeded board and checks the saved record, the scene and the camera
 * afterwards: the gold DNA bonus after a reset, the income doubling of a full tap combo, a merge
 * on one branch, and swipes stopped at the outer worlds. A BoardScenario takes a lambda that fills
 * the starting record, and run() then feeds it script lines and answers with one "ok" per line
 * that worked. The two income tests play one script twice through a helper that returns the record
 * and the coins earned, so they compare a ratio and need no absolute sum.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/board/ComboLine.h"
#include "game/board/GameController.h"
#include "platform/twod/Camera.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::count;
using BoardScenarioTest::knowUpTo;
using BoardScenarioTest::put;
using Vellicor::Models::PersistentData;

constexpr const char* kWorld0 = "Board/science/World_0/";

// Coins earned while `inScript` runs.
float earnedDuring(BoardScenario& inGame, const std::string& inScript) {
    // The result is a difference of two balances, so coins spent by the script would lower it; the
    // scripts passed here only let time run.
    const float before = inGame.saved()->Coins();
    inGame.run(inScript);
    return inGame.saved()->Coins() - before;
}

// The slot of the first egg in the first world's saved row, or -1.
int eggSlot(const PersistentData& inData) {
    const auto& row = inData.worldData[0].creaturesArray;
    // Level 0 marks an egg, and the lowest such slot wins when there are several. The slot number
    // goes into the object's path, as in Egg_s2 for slot 2.
    for (std::size_t s = 0; s < row.size(); ++s)
        if (row[s].level == 0) return static_cast<int>(s);
    return -1;
}

// Two games, one after the other, run the same script frame for frame, so their income is paid at the
// same moments and only what differs between their records shows in the coins.
struct AfterReset {
    // Shared ownership keeps the record readable after the helper has returned and its game is
    // gone.
    std::shared_ptr<PersistentData> record;
    float earned = 0.0f;
};

// Seeds four level-5 creatures, resets the world, hatches the egg the reset leaves and measures
// the income that follows. Only inGoldDNA differs between two calls, so it alone can explain a
// difference in the result.
AfterReset resetThenEarn(int inGoldDNA) {
    AfterReset out;
    BoardScenario game([inGoldDNA](PersistentData& d) {
        knowUpTo(d, 6);
        d.goldDNA = inGoldDNA;
        for (int s = 0; s < 4; ++s)
            put(d, 0, s, 5);
    });
    GameController::instance->ResetWorld();
    game.run("frames 3");
    const int egg = eggSlot(*game.saved());
    EXPECT_GE(egg, 0);
    // The tap hatches the egg, and the popup it opens is closed before the measuring starts, so
    // both runs enter the timed part in the same state.
    game.run("tapobj " + std::string(kWorld0) + "Egg_s" + std::to_string(egg) +
             "\nclick HUDCommon/Windows/UINewEvo/ButtonClose\nframes 2");
    out.earned = earnedDuring(game, "seconds 9.5");
    out.record = game.saved();
    return out;
}

TEST(WorldsScenario, AfterAResetTheGoldDNABonusAppliesToTheIncomeThatFollows) {
    // Ten active gold DNA at 10 % each: the income doubles.
    const AfterReset plain = resetThenEarn(0);
    const AfterReset golden = resetThenEarn(10);
    ASSERT_TRUE(plain.record && golden.record);
    // The gold DNA was seeded as goldDNA and is found in goldDNAActive after the reset, which is
    // what makes the bonus count.
    EXPECT_EQ(golden.record->goldDNAActive, 10);
    EXPECT_EQ(count(*golden.record, 0, 1), 1);  // the hatched first egg earns alone
    ASSERT_GT(plain.earned, 0.0f);
    // The tolerance is a thousandth of the plain income, so it scales with the amount: 500 coins
    // would allow an error of 0.5.
    EXPECT_NEAR(golden.earned, 2.0f * plain.earned, 1e-3f * plain.earned);
    ASSERT_GT(plain.record->coinsPS, 0.0f);
    EXPECT_NEAR(golden.record->coinsPS, 2.0f * plain.record->coinsPS, 1e-3f * plain.record->coinsPS);
}

struct Combo {
    // Taken between the taps and the timed part, so the era timer is seen before 9.5 seconds of
    // play run it down.
    std::shared_ptr<PersistentData> afterTaps;
    float earned = 0.0f;
};

// A level-6 creature tapped twenty times; `inBarFills` false makes the bar too long to fill.
Combo tapThenEarn(bool inBarFills) {
    Combo out;
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 6);
        put(d, 0, 0, 6);
    });
    game.spreadOut();
    // Twenty taps cannot fill a bar of 1000, yet the same taps are still made, so whatever coins
    // tapping itself brings is alike in both runs and falls before the measuring.
    if (!inBarFills) GameController::instance->_uiIngame->uiCombo->comboMaxTaps = 1000;
    std::string taps;
    for (int i = 0; i < 20; ++i)
        taps += "tapobj " + std::string(kWorld0) + "Creature_s0_L6\n";
    game.run(taps);
    out.afterTaps = game.saved();
    out.earned = earnedDuring(game, "seconds 9.5");
    return out;
}

TEST(WorldsScenario, AFullComboOfTapsSetsTheEraTimerAndDoublesThatWorldsIncome) {
    const Combo without = tapThenEarn(false);
    const Combo with = tapThenEarn(true);
    EXPECT_EQ(with.afterTaps->comboBonus, 1);
    EXPECT_GT(with.afterTaps->x2Data.eraTimers[0], 0.0f);
    // The combo was filled in world 0, so the timers of the other worlds have to stay at zero.
    for (std::size_t w = 1; w < with.afterTaps->x2Data.eraTimers.size(); ++w)
        EXPECT_FLOAT_EQ(with.afterTaps->x2Data.eraTimers[w], 0.0f) << "world " << w;
    EXPECT_EQ(without.afterTaps->comboBonus, 0);
    EXPECT_FLOAT_EQ(without.afterTaps->x2Data.eraTimers[0], 0.0f);
    ASSERT_GT(without.earned, 0.0f);
    EXPECT_NEAR(with.earned, 2.0f * without.earned, 1e-3f * without.earned);
}

TEST(WorldsScenario, ABranchSwitchChangesWhichGridMergesUse) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 31);
        d.worldUnlocked = 5;
        d.branchTutorialShowed = true;
        // Both branches get the same pair in the same slots of world 5, so a merge that used the
        // wrong grid would show up in the science row.
        for (int s = 0; s < 2; ++s) {
            put(d, 5, s, 31, BranchType::science);
            put(d, 5, s, 31, BranchType::culture);
        }
    });
    EXPECT_EQ(
        game.run("click HUD/WorldSelector/World_5\nseconds 1\nclick HUD/BranchSwitcher/Culture\nseconds 1"),
        "ok\nok\nok\nok\n");
    const std::string culture = "Board/Branched/culture/World_5/";
    // Dragging slot 0 onto slot 1 merges the two level-31 creatures into one of level 32.
    EXPECT_EQ(game.run("dragobj " + culture + "Creature_s0_L31 " + culture + "Creature_s1_L31\nframes 2"),
              "ok\nok\n");
    const auto d = game.saved();
    EXPECT_EQ(d->currentBranch, BranchType::culture);
    int culture32 = 0, culture31 = 0, science31 = 0, science32 = 0;
    for (const auto& slot : d->worldDataCulture[5].creaturesArray) {
        culture32 += slot.level == 32 ? 1 : 0;
        culture31 += slot.level == 31 ? 1 : 0;
    }
    for (const auto& slot : d->worldData[5].creaturesArray) {
        science32 += slot.level == 32 ? 1 : 0;
        science31 += slot.level == 31 ? 1 : 0;
    }
    EXPECT_EQ(culture32, 1);
    EXPECT_EQ(culture31, 0);
    EXPECT_EQ(science31, 2);  // the science row is left as it was
    EXPECT_EQ(science32, 0);
    // The merged creature is found under slot 0, although the drag ended on slot 1.
    EXPECT_TRUE(game.shown(culture + "Creature_s0_L32"));
}

TEST(WorldsScenario, ASwipePastTheLastUnlockedWorldIsClamped) {
    BoardScenario game([](PersistentData& d) { d.worldUnlocked = 1; });
    GameController* gc = GameController::instance;
    ASSERT_NE(gc, nullptr);
    // currentWorld counts from one, while worldUnlocked and the checks below count from zero.
    const auto worldShown = [gc] { return gc->currentWorld - 1; };
    const auto cameraY = [] { return Engine::Camera::main()->transform().position().y; };
    game.run("swipe 0 -0.6\nseconds 1");  // the finger down: the world above
    EXPECT_EQ(worldShown(), 1);
    // Worlds lie 30 units apart in height, so world 1 is seen at y 30 and world 0 at y 0.
    EXPECT_FLOAT_EQ(cameraY(), 30.0f);
    game.run("swipe 0 -0.6\nseconds 1");  // there is none above the last unlocked one
    EXPECT_EQ(worldShown(), 1);
    EXPECT_FLOAT_EQ(cameraY(), 30.0f);
    // The first swipe returns to world 0 and the second tries to go below it, so the checks cover
    // the lower end as well.
    game.run("swipe 0 0.6\nseconds 1\nswipe 0 0.6\nseconds 1");  // and none below the first
    EXPECT_EQ(worldShown(), 0);
    EXPECT_FLOAT_EQ(cameraY(), 0.0f);
    EXPECT_EQ(game.saved()->worldUnlocked, 1);
}

}  // namespace
