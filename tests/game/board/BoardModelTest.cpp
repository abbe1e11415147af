/*
 * Pins down the rules of the board's model: which slot, world and branch a creature or egg goes
 * to, what a newly reached level unlocks, when gold DNA drops, how eggs hatch, and what the start
 * rebuilds from a saved record. Each test seeds the record before the board starts, calls the
 * controller directly and compares the record with the live movers; consistent() is the closing
 * check in many of them. Chance is handled either by queueing exact random values or by drawing
 * often enough to see the whole range. The last group asks DataService for the highest known
 * creature from the record alone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "game/board/DataService.h"
#include "game/framework/MailEnum.h"
#include "platform/log/LogCapture.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageTutorialBranch.h"
#include "ui/popups/UINewEvo.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using BoardTest::put;
using Vellicor::Observer::MailEnum;

// Slots are numbered from 0, so the last ordinary one is kCap - 1, which is slot 15 in the object
// names below.
constexpr int kCap = GameController::MAX_CREATURES;

// ---- eggs ---------------------------------------------------------------------------------------

TEST(SpawnEggTest, EggsTakeTheLowestFreeSlotAndSlot19OnlyWhenTheOthersAreTaken) {
    // The capacity is raised to 20 so that the slots above the usual limit can be reached; 0 to 17
    // are filled, leaving 18 and 19.
    BoardWorld world([](auto& d) {
        d.maxCreaturesNum = 20;
        for (int s = 0; s < 18; ++s)
            put(d, 0, s, 1);
    });
    // Opens a gap in the middle of the row: the next egg has to go there and not to the free slots
    // at the end.
    world.gc().removeCreature(*world.at(0, 4));
    world.gc().SpawnEgg();
    ASSERT_NE(world.at(0, 4), nullptr);
    EXPECT_EQ(world.at(0, 4)->creatureLevel, 0);
    world.gc().SpawnEgg();
    ASSERT_NE(world.at(0, 18), nullptr);
    EXPECT_EQ(world.at(0, 18)->creatureLevel, 0);
    // Only now, with 0 to 18 all taken, is slot 19 used.
    world.gc().SpawnEgg();
    ASSERT_NE(world.at(0, 19), nullptr);
    EXPECT_EQ(world.at(0, 19)->gameObject().name(), "Egg_s19");
    EXPECT_TRUE(world.consistent());
}

TEST(SpawnEggTest, AFullFirstWorldOnlyClampsANegativeTimer) {
    BoardWorld world([](auto& d) {
        for (int s = 0; s < kCap; ++s)
            put(d, 0, s, 1);
    });
    // A negative timer on a full board is brought back to 0; no egg appears and no new interval
    // begins.
    world.data().spawnTimeLeft = -3.0f;
    world.gc().SpawnEgg();
    EXPECT_EQ(world.data().spawnTimeLeft, 0.0f);
    EXPECT_EQ(world.occupied(0), kCap);
    EXPECT_TRUE(world.consistent());
}

TEST(SpawnEggTest, AnEggSetsTheTimerAndTheFullTextWhenTheWorldFills) {
    BoardWorld world([](auto& d) {
        d.upgradesData.eggSpawn = 4;
        for (int s = 0; s < kCap - 1; ++s)
            put(d, 0, s, 1);
    });
    UIIngame& hud = *world.gc()._uiIngame;
    EXPECT_FALSE(hud.fullText->activeSelf());
    // Filling the last place does two things at once: it starts the next interval, 8 seconds at
    // upgrade level 4, and shows the text that was hidden a moment ago.
    world.gc().SpawnEgg();  // the last free place
    EXPECT_FLOAT_EQ(world.data().spawnTimeLeft, 10.0f - 0.5f * 4);
    EXPECT_TRUE(hud.fullText->activeSelf());
}

// ---- creatures ----------------------------------------------------------------------------------

TEST(SpawnCreatureTest, ACreatureGoesToTheLastSlotWhenTheLowerOnesAreTaken) {
    BoardWorld world([](auto& d) {
        for (int s = 0; s < kCap - 1; ++s)
            put(d, 1, s, 7);
    });
    // Each world spans six levels, so level 8 belongs to world 1 (levels 7 to 12), where 15 of 16
    // places are taken.
    CreatureMover* mover = world.gc().SpawnCreature(8, {0.0f, 30.0f}, 99, BranchType::science);
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->creatureId, kCap - 1);
    EXPECT_EQ(mover->gameObject().path(), "Board/science/World_1/Creature_s15_L8");
    EXPECT_EQ(mover->creatureWorld, 1);
    EXPECT_FLOAT_EQ(mover->coinsPS, 220.0f);
    EXPECT_TRUE(world.consistent());
}

TEST(SpawnCreatureTest, AFullWorldTakesNoCreatureAndChangesNothing) {
    BoardWorld world([](auto& d) {
        for (int s = 0; s < kCap; ++s)
            put(d, 2, s, 13);
    });
    // Kept for comparison: a refused creature must not leave its income or its count behind.
    const float coinsPS = world.data().coinsPS;
    EXPECT_EQ(world.gc().SpawnCreature(14, {0.0f, 60.0f}, 0, BranchType::science), nullptr);
    EXPECT_EQ(world.data().worldData[2].creaturesNum, kCap);
    EXPECT_EQ(world.data().coinsPS, coinsPS);
    EXPECT_TRUE(world.consistent());
}

TEST(SpawnCreatureTest, BranchLevelsLiveInTheirBranchAndSharedLevelsInScience) {
    // Both levels are already known, so no first-time unlock mixes into the placement.
    BoardWorld world([](auto& d) { d.evoMaxLevel = 40; });
    CreatureMover* culture = world.gc().SpawnCreatureAtRandomPos(33, -1, BranchType::culture);
    // Asked for in the war branch, but level 20 belongs to world 3, which the branches share, so
    // it lands in science. Only worlds 5 and 6 are kept separately for each branch.
    CreatureMover* shared = world.gc().SpawnCreatureAtRandomPos(20, -1, BranchType::war);
    ASSERT_NE(culture, nullptr);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(culture->creatureBranch, BranchType::culture);
    EXPECT_EQ(culture->gameObject().path(), "Board/Branched/culture/World_5/Creature_s0_L33");
    EXPECT_EQ(shared->creatureBranch, BranchType::science);
    EXPECT_EQ(world.data().worldDataCulture[5].creaturesNum, 1);
    EXPECT_EQ(world.data().worldData[3].creaturesNum, 1);
    EXPECT_TRUE(world.consistent());
}

TEST(SpawnCreatureTest, EveryLevelBelowANewOneBecomesKnownAndBuyable) {
    // The jump from 6 to 9 skips two levels, which have to be filled in as known.
    BoardWorld world([](auto& d) { d.evoMaxLevel = 6; });
    Listen unlocked(MailEnum::CREATURE_UNLOCKED_FIRST);
    world.gc().SpawnCreatureAtRandomPos(9, -1, BranchType::science);
    const auto& d = world.data();
    EXPECT_EQ(d.evoMaxLevel, 9);
    for (int level = 0; level <= 9; ++level) {
        EXPECT_TRUE(d.creaturesInvent[level]) << level;
        // Shared levels are marked in the war inventory too, although the creature was spawned in
        // science.
        EXPECT_TRUE(d.creaturesInventWar[level]) << level;
    }
    EXPECT_FALSE(d.creaturesInvent[10]);
    // Index k stands for level k + 1, so the highest level reached, 9, is known but cannot be
    // bought yet.
    for (int k = 0; k <= 7; ++k)
        EXPECT_TRUE(d.creaturesUnlocked[k]) << k;  // levels 1 to 8 may be bought
    EXPECT_FALSE(d.creaturesUnlocked[8]);
    // The jump is announced once, with the highest level, not once for each level filled in.
    ASSERT_EQ(unlocked.mails().size(), 1u);
    EXPECT_EQ(unlocked.mails()[0].data.as<int>(), 9);
    EXPECT_EQ(world.gc()._uiIngame->uiNewEvo->whatLevel, 9);
}

struct HookCase {
    // The highest level known before the spawn; reached is the level then spawned, and eggsAdded
    // how many eggs must appear with it.
    int knownUpTo;
    int reached;
    int eggsAdded;
};

void PrintTo(const HookCase& c, std::ostream* os) {
    *os << "known " << c.knownUpTo << ", reached " << c.reached;
}

class LevelHookTest : public ::testing::TestWithParam<HookCase> {};

TEST_P(LevelHookTest, FirstReachingLevelTwoOrThreeBringsEggs) {
    const HookCase c = GetParam();
    BoardWorld world([&](auto& d) {
        BoardTest::knowUpTo(d, c.knownUpTo);
        put(d, 0, 0, 1);  // so the start adds no egg of its own
        // Keeps the seed coherent: knowing level 2 implies that a first merge has taken place.
        d.mergedFirstTime = c.knownUpTo >= 2;
    });
    const int before = world.data().worldData[0].creaturesNum;
    world.gc().SpawnCreatureAtRandomPos(c.reached, -1, BranchType::science);
    // Level 0 is an egg. The seeded creature and the spawned one have higher levels, so the count
    // shows only the bonus eggs.
    EXPECT_EQ(static_cast<int>(world.ofLevel(0, 0).size()), c.eggsAdded);
    // The spawned creature itself accounts for the 1.
    EXPECT_EQ(world.data().worldData[0].creaturesNum, before + 1 + c.eggsAdded);
    EXPECT_TRUE(world.consistent());
}

INSTANTIATE_TEST_SUITE_P(Hooks, LevelHookTest,
                         ::testing::Values(HookCase{1, 2, 2},    // the first merge
                                           HookCase{2, 3, 4},    // level 3 after level 2
                                           HookCase{1, 3, 4},    // level 3 straight away: four, not six
                                           HookCase{3, 3, 0},    // known already
                                           HookCase{3, 4, 0}));  // no eggs above level 3

TEST(SpawnCreatureTest, ReachingLevel13UnlocksWorldsOneAndTwoInOrderAndSaves) {
    BoardWorld world([](auto& d) { d.evoMaxLevel = 12; });
    Listen unlocked(MailEnum::WORLD_UNLOCKED);
    // Level 13 is the first of world 2, and world 1 was not unlocked before, so one spawn has to
    // open both, the lower first.
    world.gc().SpawnCreatureAtRandomPos(13, -1, BranchType::science);
    ASSERT_EQ(unlocked.mails().size(), 2u);
    EXPECT_EQ(unlocked.mails()[0].data.as<int>(), 1);
    EXPECT_EQ(unlocked.mails()[1].data.as<int>(), 2);
    EXPECT_EQ(world.data().worldUnlocked, 2);
    // Each unlocked world opens one incubator tank: worlds 1 and 2 open tanks 0 and 1, and the
    // third stays shut.
    EXPECT_TRUE(world.data().incubator.tanks[0].unlocked);
    EXPECT_TRUE(world.data().incubator.tanks[1].unlocked);
    EXPECT_FALSE(world.data().incubator.tanks[2].unlocked);
    EXPECT_EQ(world.onDisk()->worldUnlocked, 2);
}

TEST(SpawnCreatureTest, TheSecondLevel30OfARunShowsTheBranchSwitcherAndItsTutorialOnce) {
    // Level 30 is already known, so the counter depends on each spawn and not on a first
    // discovery.
    BoardWorld world([](auto& d) { d.evoMaxLevel = 30; });
    UIIngame& hud = *world.gc()._uiIngame;
    world.gc().SpawnCreatureAtRandomPos(30, -1, BranchType::science);
    EXPECT_EQ(world.data().level30mergedTimes, 1);
    EXPECT_FALSE(hud.SwitcherContainer->gameObject().activeSelf());
    world.gc().SpawnCreatureAtRandomPos(30, -1, BranchType::science);
    EXPECT_EQ(world.data().level30mergedTimes, 2);
    EXPECT_TRUE(hud.SwitcherContainer->gameObject().activeSelf());
    EXPECT_TRUE(world.data().branchTutorialShowed);
    EXPECT_TRUE(hud.uiMessageTutorialBranch->IsActive());
    // Closed by hand, so that a second showing after the third level 30 would be noticed.
    hud.uiMessageTutorialBranch->Hide();
    world.gc().SpawnCreatureAtRandomPos(30, -1, BranchType::science);
    // The counter stops at 2; the third creature neither raises it nor brings the tutorial back.
    EXPECT_EQ(world.data().level30mergedTimes, 2);
    EXPECT_FALSE(hud.uiMessageTutorialBranch->IsActive());
}

// ---- gold DNA -----------------------------------------------------------------------------------

TEST(GoldDNATest, TheFirstDropGivesFiveAndEveryTopLevelCreatureOne) {
    // 42 is the top level, and it is known already, so the DNA comes from each spawn and not from
    // the unlock.
    BoardWorld world([](auto& d) { d.evoMaxLevel = 42; });
    world.gc().SpawnCreatureAtRandomPos(42, -1, BranchType::science);
    EXPECT_EQ(world.data().goldDNA, 5);
    // The sixth unit: the bonus of five belongs to the first drop of the record, not to the first
    // in each branch.
    world.gc().SpawnCreatureAtRandomPos(42, -1, BranchType::war);
    EXPECT_EQ(world.data().goldDNA, 6);  // credited at once, not when the effect lands
    EXPECT_TRUE(world.gc()._uiIngame->fx_GetGoldDNA->activeSelf());
}

TEST(GoldDNATest, CreaturesRebuiltFromTheSaveAndRespawnedForASkinGiveNone) {
    BoardWorld world([](auto& d) {
        // Two top-level creatures, one in science and one in war, are put in the save; rebuilding
        // them must not pay out as spawning does.
        d.evoMaxLevel = 42;
        put(d, 6, 0, 42);
        put(d, 6, 1, 42, BranchType::war);
    });
    EXPECT_EQ(world.data().goldDNA, 0);
    // A skin change replaces the creature with a new one, yet it has to leave both the DNA and the
    // number of creatures as they were.
    world.gc().refreshMobSkin(42, BranchType::science);
    world.gc().refreshMobSkin(42, BranchType::war);
    EXPECT_EQ(world.data().goldDNA, 0);
    EXPECT_EQ(world.occupied(6), 1);
    EXPECT_EQ(world.occupied(6, BranchType::war), 1);
    // A removed object outlives its slot within the frame, so one frame passes before the whole
    // board is compared.
    world.frames(1);
    EXPECT_TRUE(world.consistent());
}

TEST(GoldDNATest, AboveLevel12TheChanceDecides) {
    BoardWorld world([](auto& d) {
        d.evoMaxLevel = 20;
        d.upgradesData.upgradeDNADrop = 3;  // 0.02 + 0.03
    });
    auto& random = world.test.random();
    // Values are queued in the order they are drawn: two for the random point, then one for the
    // DNA roll. A spawn that drew more or fewer would shift every value after it.
    random.push(0.0f);
    random.push(0.0f);    // the point
    // The chance is 0.05, so 0.049 is just inside it; this first drop gives five.
    random.push(0.049f);  // the roll
    world.gc().SpawnCreatureAtRandomPos(14, -1, BranchType::science);
    EXPECT_EQ(world.data().goldDNA, 5);
    random.push(0.0f);
    random.push(0.0f);
    // Just outside 0.05, so the total stays at 5.
    random.push(0.051f);
    world.gc().SpawnCreatureAtRandomPos(14, -1, BranchType::science);
    EXPECT_EQ(world.data().goldDNA, 5);
    random.push(0.0f);
    random.push(0.0f);
    // A roll of 0 would win at any chance above zero; nothing is gained because level 12 itself is
    // too low.
    random.push(0.0f);
    world.gc().SpawnCreatureAtRandomPos(12, -1, BranchType::science);
    EXPECT_EQ(world.data().goldDNA, 5);
}

// ---- hatching -----------------------------------------------------------------------------------

TEST(HatchTest, WithoutEggQualityEveryEggHatchesIntoLevelOne) {
    // With ten levels known there would be room for higher hatches, so the constant 1 comes from
    // the missing upgrade.
    BoardWorld world([](auto& d) { d.evoMaxLevel = 10; });
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(world.gc().CalcSpawnLevel(), 1);
}

TEST(HatchTest, EggQualitySpreadsTheLevelButNeverAboveOneOverTheHighest) {
    BoardWorld world([](auto& d) {
        d.evoMaxLevel = 10;
        // Quality 3 and epic quality 2 widen the range by five levels, giving 1 to 6.
        d.upgradesData.eggQuality = 3;
        d.upgradesData.eggQualityEpic = 2;
    });
    std::set<int> seen;
    // 300 draws make it very unlikely that one of the six levels is missed, and the set also
    // catches any level outside the range.
    for (int i = 0; i < 300; ++i)
        seen.insert(world.gc().CalcSpawnLevel());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // With 2 as the highest known level the upgrades still allow 6, but the cap is one above the
    // highest known, hence 3.
    world.data().evoMaxLevel = 2;
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(world.gc().CalcSpawnLevel(), 3);
}

TEST(HatchTest, AHatchIntoAFullSecondWorldStaysInTheFirst) {
    BoardWorld world([](auto& d) {
        d.evoMaxLevel = 20;
        // Quality 9 reaches beyond level 6 into world 1, which is full, so the hatch has to stay
        // at level 6 or lower.
        d.upgradesData.eggQuality = 9;
        for (int s = 0; s < kCap; ++s)
            put(d, 1, s, 7);
    });
    for (int i = 0; i < 200; ++i)
        EXPECT_LE(world.gc().CalcSpawnLevel(), 6);
}

TEST(HatchTest, TheFirstTwoEggsMoveTheFlagsAndTheTimer) {
    BoardWorld world([](auto& d) {
        // The seed recreates a new player: no egg clicked, nothing merged, no level known.
        d.firstEggClicked = d.secondEggClicked = d.mergedFirstTime = false;
        d.tutorialStep = TutorialStep::clickEgg;
        d.evoMaxLevel = 0;
    });
    Listen eggs(MailEnum::EGGS);
    // The start placed this egg itself, since the record held no creature.
    CreatureMover* egg = world.at(0, 0);
    ASSERT_NE(egg, nullptr);
    // Set well above 0, so the 0 after the hatch shows that the first egg cuts the wait short.
    world.data().spawnTimeLeft = 7.0f;
    world.gc().upgradeCreatureFirstLevel(*egg);
    EXPECT_TRUE(world.data().firstEggClicked);
    EXPECT_FALSE(world.data().secondEggClicked);
    EXPECT_EQ(world.data().spawnTimeLeft, 0.0f);
    ASSERT_NE(world.at(0, 0), nullptr);
    // The slot is looked up again instead of using the old pointer, because hatching may put
    // another object there.
    EXPECT_EQ(world.at(0, 0)->creatureLevel, 1);
    world.frames(1);  // the timer at 0 brings the second egg at once
    CreatureMover* second = world.at(0, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->creatureLevel, 0);
    // Taken just before the second hatch, so the test asks for one step forward whatever the step
    // was.
    const auto step = world.data().tutorialStep;
    world.gc().upgradeCreatureFirstLevel(*second);
    EXPECT_TRUE(world.data().secondEggClicked);
    EXPECT_EQ(world.data().tutorialStep, static_cast<TutorialStep>(static_cast<int>(step) + 1));
    EXPECT_EQ(eggs.mails().size(), 2u);
    EXPECT_TRUE(world.consistent());
}

// ---- removal and lookups ------------------------------------------------------------------------

TEST(LookupTest, WorldLookupsRefuseWorldsBeyondTheLastAndShareTheLowerWorlds) {
    BoardWorld world;
    Engine::LogCapture log;
    GameController& gc = world.gc();
    // Worlds run from 0 to 6, so 7 is the first one refused; the result is null and an error is
    // logged.
    EXPECT_EQ(gc.getWorldStruct(7, BranchType::science), nullptr);
    EXPECT_TRUE(log.contains("error: getWorldStruct Error 1"));
    // The addresses are compared, not the contents: below world 5 every branch must get the very
    // same array, so a change made through one is seen by all.
    EXPECT_EQ(gc.getWorldStruct(3, BranchType::war), &world.data().worldData);
    EXPECT_EQ(gc.getWorldStruct(5, BranchType::war), &world.data().worldDataWar);
    // The cast makes a branch value that none of the enumerators has, to reach the second error.
    EXPECT_EQ(gc.getWorldStruct(5, static_cast<BranchType>(5)), nullptr);
    EXPECT_TRUE(log.contains("error: getWorldStruct Error 2"));
    EXPECT_EQ(gc.getCreaturesArrayOfWorld(7, BranchType::science), nullptr);
    EXPECT_TRUE(log.contains("error: getCreaturesArrayOfWorld Error 1"));
    EXPECT_EQ(gc.getCreaturesArrayOfWorld(4, BranchType::culture), &gc.creaturesArray);
    EXPECT_EQ(gc.getCreaturesArrayOfWorld(6, BranchType::culture), &gc.creaturesArrayCulture);
    EXPECT_EQ(gc.getCreaturesArrayOfWorld(6, static_cast<BranchType>(9)), nullptr);
    EXPECT_TRUE(log.contains("error: getCreaturesArrayOfWorld Error 2"));
}

TEST(LookupTest, ACreatureIsFoundByBranchLevelAndWorld) {
    BoardWorld world([](auto& d) {
        put(d, 0, 3, 2);
        // Level 32 belongs to world 5, one of the two worlds where each branch keeps its own
        // creatures.
        put(d, 5, 1, 32, BranchType::war);
    });
    CreatureMover* two = world.gc().getCreatureMover(BranchType::science, 2, 0);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->creatureLevel, 2);
    ASSERT_NE(world.gc().getCreatureMover(BranchType::war, 32, 5), nullptr);
    // Same level and world in another branch: the lookup must not fall back to the war creature.
    EXPECT_EQ(world.gc().getCreatureMover(BranchType::culture, 32, 5), nullptr);
    // An impossible world gives null, as a creature that is not there does.
    EXPECT_EQ(world.gc().getCreatureMover(BranchType::science, 2, 9), nullptr);
}

TEST(RemoveCreatureTest, ARemovedCreatureLeavesItsCellAndSlotAtOnce) {
    BoardWorld world([](auto& d) {
        put(d, 0, 1, 3);
        put(d, 0, 2, 3);
    });
    // The pointer is kept across the removal; it stays usable until the end of the frame, and the
    // checks below rely on that.
    CreatureMover* mover = world.at(0, 1);
    ASSERT_NE(mover, nullptr);
    world.gc().removeCreature(*mover);
    EXPECT_TRUE(mover->toDeath);
    EXPECT_EQ(world.at(0, 1), nullptr);  // empty in the same frame, before the object is gone
    // -1 marks an empty slot; 0 would mean an egg.
    EXPECT_EQ(world.data().worldData[0].creaturesArray[1].level, -1);
    world.gc().removeCreature(*mover);  // a second removal changes nothing
    EXPECT_TRUE(world.consistent());
    Engine::LogCapture log;
    // A null creature is accepted and, with the frame that follows, logs no error.
    world.gc().CheckFuse(nullptr);
    world.frames(1);
    EXPECT_FALSE(log.contains("error"));
}

// ---- the start ----------------------------------------------------------------------------------

TEST(RebuildTest, TheStartRebuildsEverySavedCreatureAndDropsWhatCannotBe) {
    // The record is damaged on purpose in several ways; the start must keep what it can place and
    // drop the rest without losing the agreement between record and board.
    BoardWorld world([](auto& d) {
        d.evoMaxLevel = 36;
        put(d, 0, 5, 1);
        put(d, 0, 9, 0);  // an egg of the first world stays
        put(d, 1, 3, 0);  // an egg elsewhere does not
        put(d, 1, 7, 8);
        put(d, 5, 2, 31, BranchType::culture);
        put(d, 6, 18, 37);                                         // beyond the capacity of 16
        d.worldData[4].creaturesArray[0] = CreatureStruct{25, 0};  // a slot of a world counted empty
        // Shortened only after the creatures at 5 and 9 were put in, both of which still fit into
        // 12 slots.
        d.worldData[0].creaturesArray.resize(12);                  // a short row from an older save
    });
    // The creature of slot 5 and the egg of slot 9.
    EXPECT_EQ(world.occupied(0), 2);
    EXPECT_EQ(world.ofLevel(0, 1).size(), 1u);
    EXPECT_EQ(world.ofLevel(0, 0).size(), 1u);
    EXPECT_EQ(world.occupied(1), 1);
    ASSERT_NE(world.at(1, 0), nullptr);  // back in the lowest free slot
    EXPECT_EQ(world.at(1, 0)->creatureLevel, 8);
    EXPECT_EQ(world.occupied(5, BranchType::culture), 1);
    EXPECT_EQ(world.occupied(6), 0);
    // Slot 0 of this world held a level 25, but its count was 0, and the count decides whether the
    // row is read.
    EXPECT_EQ(world.occupied(4), 0);
    // The short row is back to its full 20 slots.
    EXPECT_EQ(world.data().worldData[0].creaturesArray.size(), 20u);
    EXPECT_TRUE(world.consistent());
}

TEST(RebuildTest, AGameOpenedWithoutTheLoaderGoesBackToIt) {
    Engine::LogCapture log;
    // The second argument starts the board without the loader; no controller may be left behind as
    // the instance.
    BoardWorld world({}, false);
    EXPECT_EQ(GameController::instance, nullptr);
    world.frames(2);
    // Either sign is accepted, the log line about the loader scene or that scene being the active
    // one.
    EXPECT_TRUE(log.contains("Scene 'SceneLoader'") ||
                world.runtime().activeScene()->name() == "SceneLoader");
}

// ---- the highest known creature -----------------------------------------------------------------

struct LastCase {
    // Levels up to this one are known before the branch levels are added.
    int sharedUpTo;
    std::vector<std::pair<int, BranchType>> branchKnown;
    // Added to the highest known level, and the sum is kept between 1 and 42: 42 + 3 stays 42, and
    // 0 - 5 becomes 1.
    int delta;
    CreatureModel expected;
};

void PrintTo(const LastCase& c, std::ostream* os) {
    *os << "shared " << c.sharedUpTo << ", branch levels " << c.branchKnown.size() << ", delta " << c.delta;
}

class LastCreatureTest : public ::testing::TestWithParam<LastCase> {};

TEST_P(LastCreatureTest, TheHighestKnownLevelWinsAndWarBeforeCulture) {
    const LastCase c = GetParam();
    BoardWorld world([&](auto& d) {
        BoardTest::knowUpTo(d, c.sharedUpTo);
        // The nested conditional yields the chosen inventory itself and not a copy, so the
        // assignment at its end writes into the seeded record.
        for (const auto& [level, branch] : c.branchKnown)
            (branch == BranchType::war       ? d.creaturesInventWar
             : branch == BranchType::culture ? d.creaturesInventCulture
                                             : d.creaturesInvent)[level] = true;
    });
    DataService service;
    world.frames(1);
    // The service is handed the record as an argument, so the answer depends only on the seeded
    // inventories and the delta.
    EXPECT_EQ(service.lastCreatureOf(world.data(), c.delta), c.expected);
}

// The branch of the highest level is kept when the delta is added, so culture 33 leads to culture
// 34, while 31 after a shared 30 falls to science. On a tie at 33 war is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastCreatureTest,
    ::testing::Values(LastCase{30, {}, 1, {31, BranchType::science}},
                      LastCase{30, {{33, BranchType::culture}}, 1, {34, BranchType::culture}},
                      LastCase{
                          30, {{33, BranchType::culture}, {33, BranchType::war}}, 0, {33, BranchType::war}},
                      LastCase{5, {}, 2, {7, BranchType::science}},
                      LastCase{30, {{42, BranchType::war}}, 3, {42, BranchType::war}},  // never above the top
                      LastCase{0, {}, -5, {1, BranchType::science}}));

}  // namespace
