/*
 * Checks the counting rules of two collections: InventoryModel stacks items by kind and level, and
 * SkinsModel counts skins by level and branch. Tests change them through Add, Spent and remove and
 * read the counts back. A complete world of six skin levels can further be ascended with
 * worldCollected, which raises a counter and publishes a WORLD_ASCEND mail; fillWorld prepares
 * such sets and MailLog catches the mails. The ascension tests create a TestRuntime before they
 * touch the models.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/inventory/InventoryModel.h"
#include "features/inventory/Item.h"
#include "features/inventory/SkinsModel.h"
#include "game/framework/GrandManager.h"
#include "game/framework/ISubcriber.h"
#include "game/framework/Mail.h"
#include "game/framework/Publisher.h"
#include "tests/support/TestRuntime.h"

namespace {

using Vellicor::Observer::MailEnum;

// ---- the inventory's stacks ----

TEST(InventoryModel, AMatchingItemRaisesItsStackByOneWhateverItsValue) {
    InventoryModel inv;
    inv.Add(Item::getCreature(12, 1));
    inv.Add(Item::getCreature(12, 5));
    inv.Add(Item::getCreature(13, 0));
    ASSERT_EQ(inv.Count(), 2);
    EXPECT_EQ(inv.getItemCount(ItemEnum::CREATURE, 12), 2);
    EXPECT_EQ(inv.getItemCount(ItemEnum::CREATURE, 13), 1) << "a new stack of value 0 holds one";
    EXPECT_EQ(inv.items[0].type, TypeItem::creature);
}

TEST(InventoryModel, SpendingTakesOneAndTheLastRemovesTheStack) {
    InventoryModel inv;
    EXPECT_FALSE(inv.Spent(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1))) << "nothing to spend";
    inv.Add(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1));
    inv.Add(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1));
    inv.Add(Item::getBooster(ItemEnum::BOOSTER_PACK_EPIC, 1));
    EXPECT_TRUE(inv.Spent(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1)));
    EXPECT_EQ(inv.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0), 1);
    EXPECT_TRUE(inv.Spent(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1)));
    // Null shows that the stack was erased with its last item and not left at zero.
    EXPECT_EQ(inv.getItem(ItemEnum::BOOSTER_PACK_COMMON, 0), nullptr);
    EXPECT_EQ(inv.Count(), 1);
    EXPECT_FALSE(inv.Spent(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1)));
    EXPECT_EQ(inv.getItemCount(ItemEnum::BOOSTER_PACK_EPIC, 0), 1) << "another kind is untouched";
}

TEST(InventoryModel, AStackAtZeroIsNotSpent) {
    InventoryModel inv;
    Item zero = Item::getCreature(4, 1);
    zero.value = 0;
    // Pushed past Add, which would turn a new stack of value 0 into one item.
    inv.items.push_back(zero);  // as a record may hold it
    EXPECT_FALSE(inv.Spent(Item::getCreature(4, 1)));
    EXPECT_EQ(inv.Count(), 1);
}

TEST(InventoryModel, ARandomEggComesFromEachOfTheThreeBiomesAndNoOther) {
    TestSupport::TestRuntime rt(1'767'225'600.0, 7);
    std::set<int> biomes;
    // If the biomes are equally likely, 300 draws miss a given one with a chance of (2/3)^300, so
    // a gap in the set means that a biome does not come up.
    for (int i = 0; i < 300; ++i) {
        const Item egg = Item::getRandomEgg(1);
        ASSERT_EQ(egg.id, ItemEnum::EGG);
        ASSERT_EQ(egg.type, TypeItem::none);
        ASSERT_GE(egg.evoLevel, 0);
        ASSERT_LE(egg.evoLevel, 2);
        biomes.insert(egg.evoLevel);
    }
    EXPECT_EQ(biomes, (std::set<int>{0, 1, 2}));
}

// ---- skins ----

TEST(SkinsModel, ASharedLevelIsKeptUnderScienceWhateverTheBranchGiven) {
    SkinsModel skins;
    skins.Add(SkinModel::createSkin(20, BranchType::war), 1);
    // Built with the constructor and not createSkin, so the merge into the science record cannot
    // rest on what createSkin does to the branch.
    skins.Add(SkinModel(20, BranchType::culture), 2);
    ASSERT_EQ(skins.Count(), 1);
    EXPECT_EQ(skins.items[0].branch, BranchType::science);
    EXPECT_EQ(skins.getItemCount(20, BranchType::war), 3);
    skins.Add(SkinModel::createSkin(35, BranchType::war), 1);
    EXPECT_EQ(skins.getItemCount(35, BranchType::war), 1);
    EXPECT_EQ(skins.getItemCount(35, BranchType::culture), 0) << "branch levels are counted per branch";
}

TEST(SkinsModel, TheLookupFollowsRecordsAddedAndRemovedAfterAMiss) {
    SkinsModel skins;
    EXPECT_EQ(skins.getItemCount(7, BranchType::science), 0);  // the miss is remembered
    skins.Add(SkinModel::createSkin(7, BranchType::science), 1);
    EXPECT_EQ(skins.getItemCount(7, BranchType::science), 1);
    skins.Add(SkinModel::createSkin(7, BranchType::science), 2);
    EXPECT_EQ(skins.getItemCount(7, BranchType::science), 3) << "the count, not a copy from the first look";
    // Added behind level 7, so that removing 7 shifts this record from index 1 to 0 and a
    // remembered position would go stale.
    skins.Add(SkinModel::createSkin(3, BranchType::science), 1);
    skins.remove(SkinModel::createSkin(7, BranchType::science));
    EXPECT_EQ(skins.getItemCount(7, BranchType::science), 0);
    EXPECT_EQ(skins.getItemCount(3, BranchType::science), 1) << "a record that moved is still found";
    EXPECT_TRUE(skins.Spent(SkinModel::createSkin(3, BranchType::science)));
    EXPECT_EQ(skins.Count(), 0);
    EXPECT_FALSE(skins.Spent(SkinModel::createSkin(3, BranchType::science)));
}

TEST(SkinsModel, ANewRecordNeedsSkinsToHold) {
    SkinsModel skins;
    // Unlike an inventory stack, which starts at one even for value 0, a new skin record needs a
    // positive count.
    skins.Add(SkinModel::createSkin(5, BranchType::science), 0);
    skins.Add(SkinModel::createSkin(6, BranchType::science), -1);
    EXPECT_EQ(skins.Count(), 0);
}

// Records every mail of one name with its int data.
class MailLog : public Vellicor::Observer::ISubcriber {
public:
    // The mail's name is not looked at: the subscription decides which mails arrive, and those
    // without int data are skipped.
    void sendMail(const Vellicor::Observer::Mail& inMail) override {
        if (inMail.data.is<int>()) worlds.push_back(inMail.data.as<int>());
    }
    std::vector<int> worlds;
};

// Owns one skin of every level of a world, in a branch, n times.
void fillWorld(SkinsModel& skins, int world, BranchType branch, int n) {
    // Worlds start at 0 and span six levels: world 2 is 13 to 18, world 6 is 37 to 42.
    for (int level = 6 * world + 1; level <= 6 * world + 6; ++level)
        skins.Add(SkinModel::createSkin(level, branch), n);
}

struct AscendCase {
    std::string name;
    int world;
    BranchType branch;
    // Pointer to the member array where the ascension should be counted, indexed by world and
    // applied to the test's own model with .* below.
    std::array<int, 8> SkinsModel::*counter;
};

class Ascension : public ::testing::TestWithParam<AscendCase> {};

TEST_P(Ascension, ACompleteSetAscendsItsWorldOnceInItsBranchCounter) {
    TestSupport::TestRuntime rt;
    auto log = std::make_shared<MailLog>();
    auto& bus = Vellicor::Managers::GrandManager::Publisher();
    bus.addSub(MailEnum::WORLD_ASCEND, log);
    const AscendCase& c = GetParam();
    SkinsModel skins;
    fillWorld(skins, c.world, c.branch, 1);
    EXPECT_TRUE(skins.isWorldMayCollecting(c.world, c.branch));
    EXPECT_EQ(skins.getCountUniqueSkinForWorldCollecting(c.world, c.branch), 6);
    EXPECT_TRUE(skins.worldCollected(c.world, c.branch));
    EXPECT_EQ((skins.*c.counter)[c.world], 1);
    EXPECT_EQ(skins.getCountCollectedInWorld(c.world, c.branch), 1);
    EXPECT_EQ(skins.getAllAscend(), 1);
    // An ascension uses up one set without taking skins away: one owned minus one ascended leaves
    // nothing to ascend, while getWorldCollecting still reports 1.
    EXPECT_FALSE(skins.worldCollected(c.world, c.branch)) << "one skin per level ascends once";
    EXPECT_FALSE(skins.isWorldMayCollecting(c.world, c.branch));
    EXPECT_EQ(skins.getCountUniqueSkinForWorldCollecting(c.world, c.branch), 0);
    EXPECT_EQ(skins.getWorldCollecting(c.world, c.branch), 1) << "skins are kept";
    bus.removeSub(MailEnum::WORLD_ASCEND, log.get());
    // A single entry also proves that the refused second attempt sent no mail.
    EXPECT_EQ(log->worlds, std::vector<int>{c.world});
}

// World 5 holds levels 31 to 36, where branches separate, so its war set has its own counter;
// world 2 lies below and counts under science even when filled as war.
INSTANTIATE_TEST_SUITE_P(
    Worlds, Ascension,
    ::testing::Values(AscendCase{"SharedWorldInWarCountsUnderScience", 2, BranchType::war,
                                 &SkinsModel::collected},
                      AscendCase{"SharedWorldScience", 0, BranchType::science, &SkinsModel::collected},
                      AscendCase{"CultureWorld6", 6, BranchType::culture, &SkinsModel::collectedCul},
                      AscendCase{"WarWorld5", 5, BranchType::war, &SkinsModel::collectedWar},
                      AscendCase{"ScienceWorld5", 5, BranchType::science, &SkinsModel::collected}),
    [](const auto& inCase) { return inCase.param.name; });

TEST(SkinsModel, AWorldWithALevelWithoutSkinCannotBeAscended) {
    TestSupport::TestRuntime rt;
    SkinsModel skins;
    fillWorld(skins, 1, BranchType::science, 2);
    // World 1 is levels 7 to 12. Removing level 9 drops both of its skins, so the other five
    // levels with two each make no full set.
    skins.remove(SkinModel::createSkin(9, BranchType::science));
    EXPECT_EQ(skins.getWorldCollecting(1, BranchType::science), 0);
    EXPECT_EQ(skins.getCountUniqueSkinForWorldCollecting(1, BranchType::science), 5);
    EXPECT_FALSE(skins.worldCollected(1, BranchType::science));
    EXPECT_EQ(skins.collected[1], 0);
    // The counters have eight entries, so index 7 would fit the array; the refusal comes from the
    // range of worlds, not from the array's size.
    EXPECT_FALSE(skins.worldCollected(7, BranchType::science)) << "there is no world 7";
    EXPECT_FALSE(skins.worldCollected(-1, BranchType::science));
}

TEST(SkinsModel, AWarSetDoesNotAscendTheCultureWorld) {
    TestSupport::TestRuntime rt;
    SkinsModel skins;
    fillWorld(skins, 6, BranchType::war, 1);
    // Tried first, so that a refusal which still counted or used up the set would show in the
    // checks below.
    EXPECT_FALSE(skins.worldCollected(6, BranchType::culture));
    EXPECT_TRUE(skins.worldCollected(6, BranchType::war));
    EXPECT_EQ(skins.collectedWar[6], 1);
    EXPECT_EQ(skins.collectedCul[6], 0);
}

}  // namespace
