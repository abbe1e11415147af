/*
 * Tests the opening of booster packs in two stages: BoosterManager::forPlayer narrows a pack table
 * to the player's levels, and BoosterPackModel::generatedPack draws items from the resulting rows.
 * The parameterized cases check the level ranges alone. Most draw tests open packs by the hundred
 * through drawMany, which checks items against the rows and returns tallies to judge afterwards.
 * The pack reads the skin collection through a pointer, so the collection has to outlive it and
 * later changes to it count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "features/inventory/BoosterManager.h"
#include "features/inventory/BoosterPackModel.h"
#include "features/inventory/SkinsModel.h"
#include "tests/support/TestRuntime.h"

namespace {

using Rows = std::vector<UnpackConfigItem>;

// The table must hold a row of the type, since the search result is dereferenced directly. With
// several such rows the first one wins, and the reference points into rows.
const UnpackConfigItem& rowOf(const Rows& rows, RewardType type) {
    return *std::find_if(rows.begin(), rows.end(),
                         [type](const UnpackConfigItem& r) { return r.type == type; });
}

// ---- the tables made concrete for the player ----

struct LevelCase {
    std::string name;
    bool epic;
    // allTime caps the skin range and current the creature range: 30 and 4 give skins 1 to 30 but
    // creatures 1 to 4.
    int allTime, current;
    std::pair<int, int> skins, creatures;  // the rows' level ranges
};

class PackLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PackLevels, SkinsStopAtTheHighestLevelEverAndCreaturesFollowThisRunNeverBelowOne) {
    const LevelCase& c = GetParam();
    const Rows rows = BoosterManager::forPlayer(
        c.epic ? BoosterManager::configRandomPack2 : BoosterManager::configRandomPack1, c.allTime, c.current);
    const UnpackConfigItem& skin = rowOf(rows, RewardType::skin);
    const UnpackConfigItem& creature = rowOf(rows, RewardType::creature);
    EXPECT_EQ(std::pair(skin.min, skin.max), c.skins);
    EXPECT_EQ(std::pair(creature.min, creature.max), c.creatures);
    EXPECT_EQ(rowOf(rows, RewardType::coins).min, c.epic ? 1200 : 600) << "other rows keep their values";
}

// Creature ranges end at the current level and start six below it for the common pack (18 gives
// 12) or three below for the epic one (18 gives 15), held at 1. The epic skin range starts at 31,
// or at the highest level reached when that is lower, hence {18, 18}.
INSTANTIATE_TEST_SUITE_P(Tables, PackLevels,
                         ::testing::Values(LevelCase{"CommonAtLevel18", false, 18, 18, {1, 18}, {12, 18}},
                                           LevelCase{
                                               "EpicBeforeBranchLevels", true, 18, 18, {18, 18}, {15, 18}},
                                           LevelCase{"CommonEarlyRun", false, 30, 4, {1, 30}, {1, 4}},
                                           LevelCase{"EpicAtTheTop", true, 42, 42, {31, 42}, {39, 42}},
                                           LevelCase{"NothingReachedYet", false, 0, 0, {1, 1}, {1, 1}}),
                         [](const auto& inCase) { return inCase.param.name; });

// ---- many seeded draws ----

struct DrawStats {
    std::map<RewardType, int> items;
    std::map<int, int> gemRewardsPerPack;
    std::set<std::pair<int, BranchType>> skins;
};

// Opens n packs of a table over a skin collection, a moment apart as a player does (each draw seeds
// from the clock), and checks every item against the table's rows.
DrawStats drawMany(TestSupport::TestRuntime& rt, const Rows& rows, const SkinsModel& skins, int n) {
    DrawStats stats;
    for (int i = 0; i < n; ++i) {
        // A clock left standing would give all packs the same seed, and n draws would say no more
        // than one.
        rt.clock().advance(1.37);
        BoosterPackModel pack(&skins);
        pack.generatedPack(rows, BoosterPackModel::ITEMS);
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile
        // in a function returning DrawStats.
        EXPECT_EQ(pack.items.size(), 5u);
        EXPECT_EQ(pack.items[0].type, RewardType::skin) << "the skin is always first";
        int gems = 0;
        for (const BoosterPackItem& item : pack.items) {
            // Stays null unless some row has the item's type and a range, both ends included, that
            // holds its value. The loop tries all rows, so a table may have several of one type.
            const UnpackConfigItem* row = nullptr;
            for (const UnpackConfigItem& r : rows)
                if (r.type == item.type && item.value >= r.min && item.value <= r.max) row = &r;
            EXPECT_NE(row, nullptr) << "type " << static_cast<int>(item.type) << " value " << item.value;
            if (item.type == RewardType::skin) {
                stats.skins.insert({item.value, item.typeSkin});
            } else {
                EXPECT_EQ(item.typeSkin, BranchType::science);
            }
            gems += item.type == RewardType::gems;
            ++stats.items[item.type];
        }
        ++stats.gemRewardsPerPack[gems];
    }
    return stats;
}

TEST(BoosterDraws, ACommonPackHoldsOneSkinOneToThreeGemRewardsAndFillsTheRestFromTheDrawnRows) {
    TestSupport::TestRuntime rt(1'767'225'600.0, 11);
    const SkinsModel none;
    const Rows rows = BoosterManager::forPlayer(BoosterManager::configRandomPack1, 30, 30);
    const DrawStats s = drawMany(rt, rows, none, 2000);
    EXPECT_EQ(s.items.at(RewardType::skin), 2000);
    for (const auto& [gems, packs] : s.gemRewardsPerPack) {
        EXPECT_GE(gems, 1);
        EXPECT_LE(gems, 3);
    }
    EXPECT_EQ(s.gemRewardsPerPack.size(), 3u) << "one, two and three gem rewards all happen";
    for (const RewardType drawn : {RewardType::coins, RewardType::creature, RewardType::incomeX2})
        EXPECT_GT(s.items.at(drawn), 1000) << static_cast<int>(drawn);
    EXPECT_EQ(s.skins.size(), 30u) << "with no skins owned every level 1 to 30 comes up";
}

TEST(BoosterDraws, AnEpicPackHoldsABranchSkinAndAtMostOneCommonPack) {
    TestSupport::TestRuntime rt(1'767'225'600.0, 12);
    const SkinsModel none;
    const Rows rows = BoosterManager::forPlayer(BoosterManager::configRandomPack2, 42, 40);
    int withPack = 0;
    for (int i = 0; i < 1000; ++i) {
        rt.clock().advance(1.37);
        BoosterPackModel pack(&none);
        pack.generatedPack(rows, BoosterPackModel::ITEMS);
        ASSERT_EQ(pack.items[0].type, RewardType::skin);
        EXPECT_GE(pack.items[0].value, 31);
        const auto packs = std::count_if(pack.items.begin(), pack.items.end(), [](const BoosterPackItem& it) {
            return it.type == RewardType::boosterpack;
        });
        EXPECT_LE(packs, 1);
        withPack += packs > 0;
    }
    // One in four of 1000 packs is 250 with a standard deviation near 14, so limits 100 away leave
    // ample room for chance.
    EXPECT_GT(withPack, 150) << "the common pack comes with about one epic pack in four";
    EXPECT_LT(withPack, 350);
    const DrawStats s = drawMany(rt, rows, none, 500);
    EXPECT_EQ(s.skins.size(), 36u) << "twelve levels in three branches";
}

TEST(BoosterDraws, TheSkinIsAlwaysOneOfTheLeastOwned) {
    TestSupport::TestRuntime rt(1'767'225'600.0, 13);
    SkinsModel skins;
    // The whole || expression is the condition of ?:, so levels 9 and 21 get one skin and the
    // other 28 get two.
    for (int level = 1; level <= 30; ++level)
        skins.Add(SkinModel::createSkin(level, BranchType::science), level == 9 || level == 21 ? 1 : 2);
    const Rows rows = BoosterManager::forPlayer(BoosterManager::configRandomPack1, 30, 30);
    const DrawStats s = drawMany(rt, rows, skins, 400);
    // Equality checks both ways: no level owned twice was drawn, and both of the scarce ones came
    // up.
    EXPECT_EQ(s.skins,
              (std::set<std::pair<int, BranchType>>{{9, BranchType::science}, {21, BranchType::science}}));
}

TEST(BoosterDraws, LeastOwnedSkinsListEveryBranchOfABranchLevelInOrder) {
    SkinsModel skins;
    BoosterPackModel pack(&skins);
    std::vector<BoosterPackItem> low;
    pack.getLowSkins(30, 31, low);
    const std::vector<BoosterPackItem> all{{RewardType::skin, 30, BranchType::science},
                                           {RewardType::skin, 31, BranchType::science},
                                           {RewardType::skin, 31, BranchType::war},
                                           {RewardType::skin, 31, BranchType::culture}};
    EXPECT_EQ(low, all) << "all equal: every level and branch";
    skins.Add(SkinModel::createSkin(30, BranchType::science), 1);
    skins.Add(SkinModel::createSkin(31, BranchType::war), 1);
    // The vector still holds the four entries of the first call; the result must replace them, not
    // follow them. Science 30 and war 31 now have one skin, which leaves the two at zero.
    pack.getLowSkins(30, 31, low);
    EXPECT_EQ(low, (std::vector<BoosterPackItem>{all[1], all[3]}));
}

TEST(BoosterDraws, ATableWithoutDrawnRowsLeavesItsFreeSlotsEmpty) {
    TestSupport::TestRuntime rt;
    // A null collection will do here because no skin comes out of this table.
    BoosterPackModel pack(nullptr);
    pack.generatedPack(BoosterManager::SmartBooster, BoosterPackModel::ITEMS);
    EXPECT_EQ(pack.items[0], (BoosterPackItem{RewardType::gems, 100, BranchType::science}));
    for (std::size_t i = 1; i < pack.items.size(); ++i)
        EXPECT_EQ(pack.items[i], BoosterPackItem{});
}

}  // namespace
