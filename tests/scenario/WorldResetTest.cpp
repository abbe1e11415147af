/*
 * Resets the world on a live game and compares the saved record, the board and the HUD with what a
 * restart must leave. Each test seeds a record, takes the controller once the scenario has
 * started, calls ResetWorld and runs some frames before it reads the save. The first test is
 * driven by a table in which each case carries its own setter, reader and expected value. The
 * others cover the world buttons and branch tabs, the gold DNA bonus, and a reset in the middle of
 * a merger and a world move.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board/GameController.h"
#include "game/framework/MailEnum.h"
#include "platform/ui/Button.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::count;
using BoardScenarioTest::knowUpTo;
using BoardScenarioTest::put;
using Vellicor::Models::PersistentData;

// This is a marker and not a value, so a case cannot use it to expect a real -1.
constexpr double kAsBefore = -1.0;  // a kept field reads after the reset as it read just before it

// One saved field: how the seed sets it, and what it must read after a reset.
struct FieldCase {
    std::string name;
    // Applied to the record before the game starts; it may do nothing when only the result after
    // the reset matters.
    std::function<void(PersistentData&)> seed;
    // Returns double so that integers, floats and enums cast to int can share one comparison.
    std::function<double(const PersistentData&)> read;
    double expected;
};

// Built once and returned by reference, so the order is the same on each call. The test relies on
// that when it matches values read before the reset by index.
const std::vector<FieldCase>& fieldTable() {
    static const std::vector<FieldCase> table = {
        // kept
        {"launchedTimes", [](auto& d) { d.launchedTimes = 9; }, [](auto& d) { return d.launchedTimes; },
         kAsBefore},
        {"gems", [](auto& d) { d.gems = 321; }, [](auto& d) { return d.gems; }, kAsBefore},
        {"gemsPurchased", [](auto& d) { d.gemsPurchased = 44; }, [](auto& d) { return d.gemsPurchased; },
         kAsBefore},
        {"dnaBankValue", [](auto& d) { d.dnaBankValue = 77; }, [](auto& d) { return d.dnaBankValue; },
         kAsBefore},
        {"dnaBankLevel", [](auto& d) { d.dnaBankLevel = 2; }, [](auto& d) { return d.dnaBankLevel; },
         kAsBefore},
        {"purchaseLevel", [](auto& d) { d.purchaseLevel = 6; }, [](auto& d) { return d.purchaseLevel; },
         kAsBefore},
        {"evoMaxLevelAllTime", [](auto& d) { d.evoMaxLevelAllTime = 12; },
         [](auto& d) { return d.evoMaxLevelAllTime; }, kAsBefore},
        {"totalCredits", [](auto& d) { d.totalCredits = 5; }, [](auto& d) { return d.totalCredits; },
         kAsBefore},
        {"upgradeWorldCapacity", [](auto& d) { d.upgradesData.upgradeWorldCapacity = 2; },
         [](auto& d) { return d.upgradesData.upgradeWorldCapacity; }, kAsBefore},
        {"upgradeComboLine", [](auto& d) { d.upgradesData.upgradeComboLine = 3; },
         [](auto& d) { return d.upgradesData.upgradeComboLine; }, kAsBefore},
        {"upgradeWorld3Step", [](auto& d) { d.upgradesData.upgradeWorld3Step = 4; },
         [](auto& d) { return d.upgradesData.upgradeWorld3Step; }, kAsBefore},
        {"upgradeDNABonus", [](auto& d) { d.upgradesData.upgradeDNABonus = 1; },
         [](auto& d) { return d.upgradesData.upgradeDNABonus; }, kAsBefore},
        // cleared
        {"coins", [](auto& d) { d.Coins(5000.0f); }, [](auto& d) { return d.Coins(); }, 0},
        {"evoMaxLevel", [](auto& d) { d.evoMaxLevel = 12; }, [](auto& d) { return d.evoMaxLevel; }, 0},
        {"level30mergedTimes", [](auto& d) { d.level30mergedTimes = 2; },
         [](auto& d) { return d.level30mergedTimes; }, 0},
        {"worldUnlocked", [](auto& d) { d.worldUnlocked = 2; }, [](auto& d) { return d.worldUnlocked; }, 0},
        {"merger", [](auto& d) { d.upgradesData.merger = 3; }, [](auto& d) { return d.upgradesData.merger; },
         0},
        {"eggQuality", [](auto& d) { d.upgradesData.eggQuality = 4; },
         [](auto& d) { return d.upgradesData.eggQuality; }, 0},
        {"tapPower", [](auto& d) { d.upgradesData.tapPower = 4; },
         [](auto& d) { return d.upgradesData.tapPower; }, 0},
        {"upgradeWorld2", [](auto& d) { d.upgradesData.upgradeWorld2 = 5; },
         [](auto& d) { return d.upgradesData.upgradeWorld2; }, 0},
        {"mergerCooldown", [](auto& d) { d.mergerCooldown = 30.0f; },
         [](auto& d) { return d.mergerCooldown; }, 0},
        {"tutorialStep (off after a reset)", [](auto&) {},
         [](auto& d) { return static_cast<int>(d.tutorialStep); }, static_cast<int>(TutorialStep::disable)},
        {"worldResets", [](auto& d) { d.worldResets = 1; }, [](auto& d) { return d.worldResets; }, 2},
    };
    return table;
}

TEST(WorldReset, KeepsExactlyTheLastingFieldsAndClearsTheRest) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 12);
        for (int s = 0; s < 5; ++s)
            put(d, 0, s, 3);
        // A creature in the second world as well, so the reset has more than the first world to
        // deal with.
        put(d, 1, 0, 8);
        // Runs after the helpers, so the table's values win wherever both set the same field.
        for (const FieldCase& field : fieldTable())
            field.seed(d);
    });
    GameController* gc = GameController::instance;
    ASSERT_NE(gc, nullptr);
    std::vector<double> before;
    // Reads the live record and not the seeded numbers, so a kept field that the start itself
    // changes is still compared with its value just before the reset.
    for (const FieldCase& field : fieldTable())
        before.push_back(field.read(*gc->_dataManager));
    gc->ResetWorld();
    game.run("frames 3");
    const auto d = game.saved();
    for (std::size_t i = 0; i < fieldTable().size(); ++i) {
        const FieldCase& field = fieldTable()[i];
        // For example, gems must equal the value noted before the reset, coins must be 0, and
        // worldResets must go from the seeded 1 to 2.
        EXPECT_DOUBLE_EQ(field.read(*d), field.expected == kAsBefore ? before[i] : field.expected)
            << field.name;
    }
}

// After a reset the screen must show the first world alone: no button of a world that closed again, the
// science tab selected even when the reset was made from another branch.
TEST(WorldReset, LeavesTheWorldButtonsAndTheBranchTabsAsANewRunShowsThem) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 40);
        d.worldUnlocked = 6;
        d.currentBranch = BranchType::culture;
    });
    const std::string worlds = "HUD/WorldSelector/";
    // Shows that the buttons were there before the reset; without this the checks that they are
    // gone could pass for nothing.
    ASSERT_TRUE(game.shown(worlds + "World_3"));
    GameController* gc = GameController::instance;
    ASSERT_NE(gc, nullptr);
    // Selects the second tab, so the reset has to move the selection back and not merely leave it
    // alone.
    if (UIBranchSwitcher* switcher = GameController::hud()->SwitcherContainer.get())
        switcher->OnSwitchButton(1);
    gc->ResetWorld();
    game.run("frames 3");
    // Covers the six worlds that the seed had unlocked; World_0 is not among them.
    for (int w = 1; w <= 6; ++w)
        EXPECT_FALSE(game.shown(worlds + "World_" + std::to_string(w))) << w;
    const UIBranchSwitcher* switcher = GameController::hud()->SwitcherContainer.get();
    ASSERT_NE(switcher, nullptr);
    // The selected tab is the one that cannot be pressed, so a disabled first button and an
    // enabled second one mean that science is selected.
    EXPECT_FALSE(switcher->branchButtons[0]->interactable()) << "science is the selected tab";
    EXPECT_TRUE(switcher->branchButtons[1]->interactable());
    EXPECT_EQ(game.saved()->currentBranch, BranchType::science);
}

TEST(WorldReset, TurnsGoldDNAIntoTheLastingBonusAndRestartsWithOneEgg) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 6);
        d.goldDNA = 7;
        d.goldDNAActive = 3;
        for (int s = 0; s < 6; ++s)
            put(d, 0, s, 4);
    });
    GameController* gc = GameController::instance;
    ASSERT_NE(gc, nullptr);
    gc->ResetWorld();
    game.run("frames 3");
    const auto d = game.saved();
    // The unspent gold DNA is added to the active bonus: 3 + 7 = 10, and the unspent amount drops
    // to 0.
    EXPECT_EQ(d->goldDNAActive, 10);
    EXPECT_EQ(d->goldDNA, 0);
    EXPECT_EQ(count(*d, 0, 4), 0);
    // Level 0 counts eggs, so the new run starts with one egg in place of the six level-4
    // creatures.
    EXPECT_EQ(count(*d, 0, 0), 1);
    int live = 0;
    // Counts the objects on the live board as well, because a correct save does not prove that the
    // old creatures' cells were cleared.
    for (int s = 0; s < GameController::SLOTS; ++s)
        if (GameController::moverAt(gc->creaturesArray, 0, s)) ++live;
    EXPECT_EQ(live, 1);  // no stale cell survives the restart
}

TEST(WorldReset, DuringARunningMergerAndWorldMoveLeavesNoDanglingState) {
    BoardScenario game([](PersistentData& d) {
        knowUpTo(d, 6);
        d.worldUnlocked = 1;
        for (int s = 0; s < 8; ++s)
            put(d, 0, s, 2);
    });
    GameController* gc = GameController::instance;
    ASSERT_NE(gc, nullptr);
    // No frame runs between these three calls, so the reset meets the world move and the merger
    // while both are still under way.
    gc->SwitchWorld(1);
    gc->StartMerger();
    gc->ResetWorld();
    // Checked before the next frame, so the reset itself must stop the merger and not leave it to
    // run out.
    EXPECT_FALSE(gc->isMergerRunning());
    EXPECT_EQ(gc->currentWorld, 1);  // the move in flight did not swallow the switch back
    // Gives anything left over from the merger or the move time to act before the final checks.
    game.run("frames 60");
    EXPECT_EQ(gc->isGui, 0);
    const auto d = game.saved();
    EXPECT_EQ(count(*d, 0, 2), 0);
    // Level 3 is what merging two of the seeded level-2 creatures would make, so a zero here shows
    // that no late merge reached the new run.
    EXPECT_EQ(count(*d, 0, 3), 0);
}

}  // namespace
