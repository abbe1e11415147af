// Each trophy read from its progress source: the claim button shows at the tier's threshold, and a
// claim pays that tier's reward and moves the trophy to its next tier.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "features/inventory/ItemEnum.h"
#include "features/trophies/TrophyEnum.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/ScrollRect.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

// Parent of the trophy rows. A row's object is named by TrophyName, so this path plus that name
// finds the row, and "/ButtonGet" after it the claim button.
const std::string kRows = "HUDCommon/Windows/UICollections/PanelTrophy/List/Content/";
const std::string kOpenTrophies =
    "click HUD/BottomPanel/ButtonCollections\nclick "
    "HUDCommon/Windows/UICollections/ButtonTabTrophies\nframes 2";
// The list redraws on each switch to its tab (the tab shown takes no clicks).
const std::string kRedraw =
    "click HUDCommon/Windows/UICollections/ButtonTabEvopedia\nclick "
    "HUDCommon/Windows/UICollections/ButtonTabTrophies\nframes 1";

struct TierCase {
    TrophyEnum trophy;
    float first, second;  // the thresholds of tiers 1 and 2
    RewardType reward;
    int amount;  // tier 1
    // Sets the trophy's progress to exactly the given value, replacing what was there, so the test
    // can call it again with a higher one.
    std::function<void(PersistentData&, int)> setValue;
};

void PrintTo(const TierCase& c, std::ostream* os) {
    *os << TrophyName(c.trophy);
}

// World 0 belongs to ERA1 and world 6 to ERA7. The returned function keeps its own copy of world,
// and the resize to 7 makes the index valid in a save whose list is shorter.
std::function<void(PersistentData&, int)> merges(int world) {
    return [world](PersistentData& d, int v) {
        d.trophyData.evosMerged.resize(7);
        d.trophyData.evosMerged[static_cast<std::size_t>(world)] = static_cast<float>(v);
    };
}

const TierCase kCases[] = {
    {TrophyEnum::ERA1, 750, 2000, RewardType::goldDna, 5, merges(0)},
    {TrophyEnum::ERA2, 300, 600, RewardType::gems, 25, merges(1)},
    {TrophyEnum::ERA3, 175, 375, RewardType::gems, 50, merges(2)},
    {TrophyEnum::ERA4, 125, 250, RewardType::gems, 100, merges(3)},
    {TrophyEnum::ERA5, 100, 200, RewardType::gems, 150, merges(4)},
    {TrophyEnum::ERA6, 75, 150, RewardType::gems, 200, merges(5)},
    {TrophyEnum::ERA7, 50, 100, RewardType::gems, 250, merges(6)},
    {TrophyEnum::RESET, 1, 5, RewardType::boosterpack, 1,
     [](PersistentData& d, int v) { d.worldResets = v; }},
    {TrophyEnum::COLLECT_GOLD_DNA, 10, 100, RewardType::gems, 50,
     [](PersistentData& d, int v) {
         // Splits the value over both stores: 9 becomes 4 and 5, so reading only one of them would
         // miss the threshold of 10.
         d.goldDNA = v / 2;
         d.goldDNAActive = v - v / 2;  // both count
     }},
    {TrophyEnum::DAY_ENTER_GAME, 5, 10, RewardType::gems, 50,
     [](PersistentData& d, int v) { d.dailyReward.daysRewarded = v; }},
    {TrophyEnum::ASCEND_ERA, 1, 5, RewardType::boosterpack, 1,
     [](PersistentData& d, int v) { d.skins.collected[1] = v; }},
    {TrophyEnum::OPEN_BOOSTERS, 5, 20, RewardType::gems, 150,
     [](PersistentData& d, int v) { d.openBoosters = v; }},
    {TrophyEnum::COMBO_BONUS, 25, 150, RewardType::gems, 50,
     [](PersistentData& d, int v) { d.comboBonus = v; }},
    {TrophyEnum::HATCH_ALIENS, 10, 25, RewardType::gems, 75,
     [](PersistentData& d, int v) {
         // A level-2 alien counts for three hatches, a level-1 one for one.
         d.zooCreatures.clear();
         // Takes threes while it can, then ones: 10 gives three level-2 aliens and one level-1
         // alien, 3 + 3 + 3 + 1.
         for (int n = v; n > 0;) {
             ZooCreatureModel alien;
             alien.level = n >= 3 ? 2 : 1;
             n -= alien.level == 2 ? 3 : 1;
             d.zooCreatures.push_back(alien);
         }
     }},
    {TrophyEnum::UPGRADE_BIOMES, 5, 10, RewardType::gems, 75,
     [](PersistentData& d, int v) {
         // The trophy reads the sum of the biome levels: 5 is stored as 3, 2 and 0.
         d.biomeLevel = {v - v / 2, v / 2, 0};
     }},
};

// Reads how much of a reward the player has. A type without a case gives -1 before and after the
// claim, so the comparison with a positive amount fails instead of passing unnoticed.
int held(const PersistentData& d, RewardType type) {
    switch (type) {
        case RewardType::gems:
            return d.GemsTotal();
        case RewardType::goldDna:
            return d.goldDNA;
        case RewardType::boosterpack:
            return d.inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0);
        default:
            return -1;
    }
}

// Scrolls the list so that the trophy's row is in view, as a player drags it.
void scrollTo(BoardScenario& game, TrophyEnum trophy) {
    Engine::GameObject* list = game.host().runtime().find("HUDCommon/Windows/UICollections/PanelTrophy/List");
    ASSERT_NE(list, nullptr);
    // Maps the enum's order to the list's: the first trophy gives position 1 and the last gives 0.
    // This relies on rows standing in the order of TrophyEnum.
    const float at = static_cast<float>(static_cast<int>(trophy)) / static_cast<float>(TrophyEnumCount - 1);
    list->GetComponent<Engine::ScrollRect>()->setVerticalNormalizedPosition(1.0f - at);
    game.run("frames 1");
}

class TrophyTiers : public ::testing::TestWithParam<TierCase> {};

// Walks one trophy through three values: one below the first threshold, the first threshold and
// the second. ERA1, for instance, is read at 749, 750 and 2000.
TEST_P(TrophyTiers, TheClaimShowsAtTheThresholdAndPaysTheTierOnce) {
    const TierCase& c = GetParam();
    const std::string row = kRows + TrophyName(c.trophy);
    BoardScenario game([&](PersistentData& d) {
        BoardScenarioTest::knowUpTo(d, 8);
        d.worldUnlocked = 1;
        // Runs on the save before the game starts, so the first drawing of the list already sees
        // this value.
        c.setValue(d, static_cast<int>(c.first) - 1);
    });
    game.run(kOpenTrophies);
    ASSERT_TRUE(game.shown(row)) << "every trophy has its row";
    EXPECT_FALSE(game.shown(row + "/ButtonGet")) << "one short of the threshold";

    // The record the running game uses; changes to it show up once the list is redrawn.
    const auto live = PersistentDataManager::Instance();
    c.setValue(*live, static_cast<int>(c.first));
    game.run(kRedraw);
    ASSERT_TRUE(game.shown(row + "/ButtonGet")) << "at the threshold";
    // The claim is judged by the difference, since the player may already hold some of the reward.
    const int before = held(*live, c.reward);
    // The row has to be in view before the click, and rows further down start outside it.
    scrollTo(game, c.trophy);
    ASSERT_EQ(game.run("click " + row + "/ButtonGet"), "ok\n");

    EXPECT_EQ(held(*live, c.reward), before + c.amount);
    // The level counts claimed tiers, so it goes from 0 to 1.
    EXPECT_EQ(live->trophyCustomData[static_cast<std::size_t>(c.trophy)].level, 1);
    // No redraw is asked for here: the claim itself has to hide the button.
    EXPECT_FALSE(game.shown(row + "/ButtonGet")) << "the next tier needs " << c.second;
    c.setValue(*live, static_cast<int>(c.second));
    game.run(kRedraw);
    EXPECT_TRUE(game.shown(row + "/ButtonGet")) << "tier 2 at " << c.second;
}

// The trophy's name also becomes the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(AllTrophies, TrophyTiers, ::testing::ValuesIn(kCases),
                         [](const auto& inCase) { return TrophyName(inCase.param.trophy); });

}  // namespace
