/*
 * Checks the lookups and collections that rewards build on. The sprite-name tests run a table of
 * levels, skins and branches through one function, then hold the board's own naming to the same
 * answers. The spawn test needs a seeded game record, because the answer depends on the creatures
 * and the current branch stored there. The last two tests fill bare inventory and skin collections
 * and look at how repeated additions merge into one entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/inventory/InventoryModel.h"
#include "features/inventory/Item.h"
#include "features/inventory/SkinModel.h"
#include "features/inventory/SkinsModel.h"
#include "game/framework/Utils.h"
#include "platform/log/LogCapture.h"
#include "scenes/SceneMainTemplates.h"
#include "tests/gamesupport/BoardTestSupport.h"

namespace {

using Vellicor::Utils;

struct PictureCase {
    int level;
    bool skin;
    BranchType branch;
    const char* sprite;
    bool warns;
};

TEST(CreatureImageTest, NamesTheSpriteOfEachLevelBranchAndSkin) {
    // Levels past either end are pulled back to it: 43 is drawn as 42 and -5 as 1, both with a
    // warning, while 0 becomes 1 silently. War and culture enter the name only from level 31 on.
    const std::vector<PictureCase> cases = {
        {1, false, BranchType::science, "creature_1", false},
        {30, true, BranchType::war, "skin_creature_30", false},  // shared levels look alike
        {31, false, BranchType::culture, "culture_creature_31", false},
        {42, true, BranchType::war, "skin_war_creature_42", false},
        {35, true, BranchType::science, "skin_creature_35", false},
        {0, false, BranchType::science, "creature_1", false},
        {43, true, BranchType::war, "skin_war_creature_42", true},
        {-5, false, BranchType::science, "creature_1", true},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.level);
        // A capture per row keeps one row's warning from counting for the next.
        Engine::LogCapture log;
        EXPECT_EQ(Utils::GetCreatureImage(c.level, c.skin, c.branch), c.sprite);
        EXPECT_EQ(log.contains("warning: GetCreatureImage"), c.warns);
    }
}

TEST(CreatureImageTest, TheBoardTemplatesUseTheSameNames) {
    using Scenes::SceneMainTemplates::creatureSprite;
    // Level 0 is where the two functions part: an egg here, creature_1 there. The loop below
    // therefore starts at 1.
    EXPECT_EQ(creatureSprite(0, BranchType::war, true), "egg");
    for (int level : {1, 30, 31, 42})
        for (BranchType branch : {BranchType::science, BranchType::culture, BranchType::war})
            for (bool skin : {false, true})
                EXPECT_EQ(creatureSprite(level, branch, skin), Utils::GetCreatureImage(level, skin, branch));
}

TEST(SpawnAvailabilityTest, LooksAtTheWorldOfTheLevelInTheCurrentBranch) {
    // Six levels share a world, so 7 belongs to world 1 and 31 to world 5. Both are filled to the
    // last slot, world 5 in science only; world 0, home of level 3, keeps room.
    BoardTest::BoardWorld world([](BoardTest::PersistentData& d) {
        BoardTest::knowUpTo(d, 31);
        d.currentBranch = BranchType::culture;
        for (int s = 0; s < d.maxCreaturesNum; ++s) {
            BoardTest::put(d, 1, s, 7);
            BoardTest::put(d, 5, s, 31, BranchType::science);
        }
    });
    EXPECT_TRUE(Utils::canSpawnCreatureAvailability(3));
    EXPECT_FALSE(Utils::canSpawnCreatureAvailability(8));
    // World 5 is full in science only; the culture board still has room.
    EXPECT_TRUE(Utils::canSpawnCreatureAvailability(31));
    // Only the branch changes, and the same level 31 is now refused: the branch is read at call
    // time.
    world.data().currentBranch = BranchType::science;
    EXPECT_FALSE(Utils::canSpawnCreatureAvailability(31));
    Engine::LogCapture log;
    EXPECT_FALSE(Utils::canSpawnCreatureAvailability(43));
    EXPECT_TRUE(log.contains("warning: canSpawnCreatureAvailability"));
}

TEST(InventoryStackTest, APickedUpItemJoinsItsStackByOne) {
    InventoryModel inventory;
    inventory.Add(Item::getCreature(12, 1));
    // The value 5 is not added to an existing stack: the count goes from 1 to 2, not to 6.
    inventory.Add(Item::getCreature(12, 5));
    inventory.Add(Item::getCreature(13, 0));
    inventory.Add(Item(ItemEnum::BOOSTER_PACK_EPIC, 1));
    ASSERT_EQ(inventory.items.size(), 3u);
    EXPECT_EQ(inventory.getItemCount(ItemEnum::CREATURE, 12), 2);
    EXPECT_EQ(inventory.getItemCount(ItemEnum::CREATURE, 13), 1);  // a new stack holds at least one
    EXPECT_EQ(inventory.getItem(ItemEnum::BOOSTER_PACK_EPIC, 0)->type, TypeItem::boosterPack);
    EXPECT_EQ(inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0), 0);
}

TEST(SkinCollectionTest, AddRaisesTheRecordOrAppendsOneThatHoldsSkins) {
    SkinsModel skins;
    skins.Add(SkinModel::createSkin(12, BranchType::war), 1);
    skins.Add(SkinModel::createSkin(12, BranchType::science), 2);
    skins.Add(SkinModel::createSkin(36, BranchType::war), 0);  // nothing to hold
    skins.Add(SkinModel::createSkin(36, BranchType::culture), 1);
    // Four calls leave two records: level 12 merges to 1 + 2 = 3 under science, and the zero war
    // skin leaves none.
    ASSERT_EQ(skins.items.size(), 2u);
    EXPECT_EQ(skins.items[0].branch, BranchType::science);  // level 12 is a shared level
    EXPECT_EQ(skins.items[0].value, 3);
    EXPECT_TRUE(skins.items[0].visible);
    EXPECT_EQ(skins.getItemCount(36, BranchType::culture), 1);
    EXPECT_EQ(skins.getItemCount(36, BranchType::war), 0);
}

}  // namespace
