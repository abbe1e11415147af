/*
 * Checks how version texts are parsed and compared, which upgrade steps run between two versions,
 * and what the repairs do to a record. The step selection is tested with recording callbacks in
 * place of the real ones, while the repairs are called directly on hand-made records. The egg
 * repairs draw random numbers, so their fixture owns a test runtime whose draws are queued
 * beforehand.
 */
#include "game/save/UpgradeVersion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/PersistentData.h"
#include "game/save/VersionType.h"
#include "tests/support/TestRuntime.h"

namespace {

using Vellicor::Models::PersistentData;

struct VersionCase {
    const char* text;
    VersionType expected;
};

// A text without exactly three parts gives 0.0.0 as a whole, but in a three-part text only the bad
// part becomes zero: "1.x.3" is 1.0.3 and "1.2.3beta" is 1.2.0. Spaces around a number and a
// leading sign are accepted. 99999999999 does not fit in an int and counts as 0, leaving the other
// two parts intact.
TEST(VersionType, ReadsThreeNumbersAndCountsEverythingElseAsZero) {
    const std::vector<VersionCase> cases = {
        {"1.2.3", {1, 2, 3}},     {"0.9.8", {0, 9, 8}},   {"10.0.12", {10, 0, 12}},
        {"1.2", {0, 0, 0}},       {"1.2.3.4", {0, 0, 0}}, {"", {0, 0, 0}},
        {"1.x.3", {1, 0, 3}},     {"1..3", {1, 0, 3}},    {"a.b.c", {0, 0, 0}},
        {" 1 .2. 3", {1, 2, 3}},  {"-1.0.0", {-1, 0, 0}}, {"99999999999.1.1", {0, 1, 1}},
        {"1.2.3beta", {1, 2, 0}}, {"+4.5.6", {4, 5, 6}},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(VersionType(c.text), c.expected) << '"' << c.text << '"';
}

TEST(VersionType, ComparesMajorThenMinorThenPatch) {
    EXPECT_LT(VersionType("0.9.8"), VersionType("1.0.0"));
    EXPECT_LT(VersionType("1.0.9"), VersionType("1.1.0"));
    // The parts compare as numbers; compared as text, "10" would come before "3".
    EXPECT_LT(VersionType("1.2.3"), VersionType("1.2.10"));
    EXPECT_GT(VersionType("2.0.0"), VersionType("1.9.9"));
    EXPECT_EQ(VersionType("1.0.0"), VersionType(" 1.0.0"));
    EXPECT_NE(VersionType("1.0.0"), VersionType("1.0.1"));
    EXPECT_GE(VersionType("1.2.3"), VersionType("1.2.3"));
    EXPECT_LE(VersionType("1.2.3"), VersionType("1.2.3"));
}

struct MergeCase {
    const char* from;
    const char* to;
    std::vector<std::string> steps;
};

// The start version is excluded and the target included: 0.9.7 to 1.0.0 runs 0.9.8 and 1.0.0,
// while 1.2.3 to 1.2.3 runs nothing. The exact start text "1.0.0" adds the 1.0.0 step after the
// others, so going to 1.2.5 gives 1.2.3 first and then 1.0.0.
TEST(UpgradeVersion, RunsTheStepsBetweenTheVersionsInOrderAndStampsTheRecord) {
    const std::vector<MergeCase> cases = {
        {"0.0.0", "1.2.5", {"0.9.8", "1.0.0", "1.2.3"}},
        {"0.9.8", "1.2.5", {"1.0.0", "1.2.3"}},
        {"0.9.7", "1.0.0", {"0.9.8", "1.0.0"}},
        {"1.0.0", "1.0.0", {"1.0.0"}},           // stamped 1.0.0: that step again
        {"1.0.0", "1.2.5", {"1.2.3", "1.0.0"}},  // the later steps first, then the 1.0.0 step
        {"1.2.3", "1.2.3", {}},
        {"1.2", "1.2.5", {"0.9.8", "1.0.0", "1.2.3"}},  // two parts count as 0.0.0
        {"", "1.0.5", {"0.9.8", "1.0.0"}},
        {"2.0.0", "1.2.5", {}},  // a downgrade runs nothing
        {"1.2.5", "2.0.0", {}},
        {" 1.0.0", "1.0.0", {}},  // the 1.0.0 rule is for that exact text
    };
    for (const MergeCase& c : cases) {
        PersistentData d;
        UpgradeVersion upgrade(d);
        std::vector<std::string> ran;
        // Callbacks are swapped before mergeVersion is called, so only the choice and order of the
        // steps are tested and the record is not repaired.
        for (VersionMerge& step : upgrade.versions) {
            const VersionType v = step.version;
            // The version is captured by copy because the loop variable is gone by the time the
            // callback runs; the list of run steps outlives the call and can be captured by
            // reference.
            step.callback = [&ran, v] {
                ran.push_back(std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                              std::to_string(v.patch));
            };
        }
        upgrade.mergeVersion(c.from, c.to);
        EXPECT_EQ(ran, c.steps) << c.from << " -> " << c.to;
        // The target is stamped even when no step ran, as in the downgrade from 2.0.0 to 1.2.5.
        EXPECT_EQ(d.lastOpenedVersion, c.to);
    }
}

TEST(UpgradeVersion, TheStepListIsTheDesignedOne) {
    PersistentData d;
    const UpgradeVersion upgrade(d);
    ASSERT_EQ(upgrade.versions.size(), 3u);
    EXPECT_EQ(upgrade.versions[0].version, VersionType(0, 9, 8));
    EXPECT_EQ(upgrade.versions[1].version, VersionType(1, 0, 0));
    EXPECT_EQ(upgrade.versions[2].version, VersionType(1, 2, 3));
}

// The first pass holds values that need repair, the second holds values that must survive it. A
// run of 25 comes back as 10 and takes the saved count with it from 3 to 10, whereas 7 and 9 stay
// as they are.
TEST(UpgradeVersion, TheDailyRewardAndFirstReachRepair) {
    PersistentData d;
    d.dailyReward.rewardsInRow = 25;
    d.dailyReward.rewardsInRowSaved = 3;
    d.creaturesInvent = {true, false, true};
    // With two flags against three the old ones are discarded, so the true at index 1 does not
    // survive.
    d.creaturesInventAllTime = {false, true};  // other length: rebuilt from the run flags
    d.creaturesInventCulture = {false, true, false};
    // Position by position, {0,1,0} added to {1,0,0} gives {1,1,0}.
    d.creaturesInventCultureAllTime = {true, false, false};  // same length: flags are only added
    d.creaturesInventWarAllTime = {true};                    // no run flags: left alone
    d.evoMaxLevel = 20;
    d.evoMaxLevelAllTime = 12;
    UpgradeVersion::repairDailyRewardAndFirstReach(d);
    EXPECT_EQ(d.dailyReward.rewardsInRow, 10);
    EXPECT_EQ(d.dailyReward.rewardsInRowSaved, 10);
    EXPECT_EQ(d.creaturesInventAllTime, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(d.creaturesInventCultureAllTime, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(d.creaturesInventWarAllTime, (std::vector<bool>{true}));
    EXPECT_EQ(d.evoMaxLevelAllTime, 20);

    d.dailyReward = {"", 7, 9, 9};
    // The all-time level is only raised to the run's level: 12 became 20 above, but 30 must not
    // fall back to 20.
    d.evoMaxLevelAllTime = 30;
    UpgradeVersion::repairDailyRewardAndFirstReach(d);
    EXPECT_EQ(d.dailyReward.rewardsInRow, 7);
    EXPECT_EQ(d.dailyReward.rewardsInRowSaved, 9);
    EXPECT_EQ(d.evoMaxLevelAllTime, 30);
}

class EggRepairTest : public ::testing::Test {
protected:
    // Sums the values of the egg stacks rather than counting items, so a test can check that no
    // egg is lost or added when stacks are split or joined.
    int eggCount(const PersistentData& d) {
        int count = 0;
        for (const Item& item : d.inventory.items)
            if (item.id == ItemEnum::EGG) count += item.value;
        return count;
    }
    TestSupport::TestRuntime test;
};

// One egg is fixed at level 2 and the other two take one draw each, so two numbers are queued. A
// draw of 0.0 gives level 0 and 0.99 gives level 2, which makes stacks of 2 and 1 in place of the
// single item of 3. The booster item in front keeps its place.
TEST_F(EggRepairTest, AnEggItemOfThreeBecomesAGrassEggAndTwoRandomOnesForANewPlayer) {
    PersistentData d;
    d.incubatorEggs.resize(9);
    d.inventory.items = {Item(ItemEnum::BOOSTER_PACK_COMMON, 2), Item(ItemEnum::EGG, 3)};
    test.random().push(0.0f);   // swamp
    test.random().push(0.99f);  // grass: joins the grass stack
    UpgradeVersion::repairIncubatorAndEggs(d);
    ASSERT_EQ(d.inventory.items.size(), 3u);
    EXPECT_EQ(d.inventory.items[0].id, ItemEnum::BOOSTER_PACK_COMMON);
    EXPECT_EQ(d.inventory.items[1].id, ItemEnum::EGG);
    EXPECT_EQ(d.inventory.items[1].evoLevel, 2);  // the fixed first egg
    EXPECT_EQ(d.inventory.items[1].value, 2);
    EXPECT_EQ(d.inventory.items[2].evoLevel, 0);
    EXPECT_EQ(d.inventory.items[2].value, 1);
    EXPECT_EQ(eggCount(d), 3);
}

// No fixed egg is given here, so both eggs need a draw. Each 0.5 gives level 1, and the equal eggs
// end up in one stack of 2.
TEST_F(EggRepairTest, APlayerWhoOpenedAnEggGetsOnlyRandomEggs) {
    PersistentData d;
    d.incubatorEgg.countOpened = 1;  // moved into slot 0 first
    d.inventory.items = {Item(ItemEnum::EGG, 2)};
    test.random().push(0.5f);
    test.random().push(0.5f);
    UpgradeVersion::repairIncubatorAndEggs(d);
    ASSERT_EQ(d.incubatorEggs.size(), 1u);
    EXPECT_EQ(d.incubatorEggs[0].countOpened, 1);
    EXPECT_EQ(d.incubatorEgg.countOpened, 0);  // cleared
    ASSERT_EQ(d.inventory.items.size(), 1u);
    EXPECT_EQ(d.inventory.items[0].evoLevel, 1);
    EXPECT_EQ(d.inventory.items[0].value, 2);
}

TEST_F(EggRepairTest, TheOlderIncubatorReplacesSlotZeroAndTheFixedEggIsGivenOnce) {
    PersistentData d;
    d.incubatorEggs.resize(9);
    // This count is overwritten by the older incubator, which has opened none. The player
    // therefore counts as new and the first egg is the fixed one.
    d.incubatorEggs[0].countOpened = 4;
    d.incubatorEggs[3].hasEgg = true;
    d.incubatorEgg.typeEgg = BiomeEnum::DESERT;
    d.inventory.items = {Item(ItemEnum::EGG, 1), Item(ItemEnum::EGG, 1)};
    // One draw is enough for two eggs, since the fixed egg goes to the first item only and does
    // not use a random number.
    test.random().push(0.0f);
    UpgradeVersion::repairIncubatorAndEggs(d);
    EXPECT_EQ(d.incubatorEggs.size(), 9u);
    EXPECT_EQ(d.incubatorEggs[0].typeEgg, BiomeEnum::DESERT);
    EXPECT_EQ(d.incubatorEggs[0].countOpened, 0);
    EXPECT_TRUE(d.incubatorEggs[3].hasEgg);
    ASSERT_EQ(d.inventory.items.size(), 2u);
    EXPECT_EQ(d.inventory.items[0].evoLevel, 2);
    EXPECT_EQ(d.inventory.items[1].evoLevel, 0);
    EXPECT_EQ(eggCount(d), 2);
}

}  // namespace
