/*
 * Checks what comes of dropping a creature on an equal one: a merge, a refusal for lack of room,
 * the shuttle programme or a step into a branch, along with the gems merges bring. These tests
 * seed a board, place the creatures and call CheckFuse() directly, so the outcome is there at
 * once. The merger does its hatching and merging over time, so its tests start it and let seconds
 * pass. isGui, the count of open windows, is raised while it runs and must come back to 0.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "features/shuttle/ShuttleTaskManager.h"
#include "platform/log/LogCapture.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/boosts/UIMergerSpeedup.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoRoom.h"
#include "ui/popups/UIMessageTutorialShuttle.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::knowUpTo;
using BoardTest::Listen;
using BoardTest::put;
using Vellicor::Observer::MailEnum;

constexpr int kCap = GameController::MAX_CREATURES;

// Two creatures of a level side by side in a world row, the first at the origin of its world.
BoardWorld::Seed pair(int inLevel, int inWorld, BranchType inBranch = BranchType::science, int inKnown = 0) {
    return [=](auto& d) {
        // The level a merge would produce is known beforehand, so it is no first unlock. inKnown
        // can raise this further: pair(1, 0, BranchType::science, 5) knows levels up to 5, not
        // just 2.
        knowUpTo(d, std::max(inLevel + 1, inKnown));
        put(d, inWorld, 0, inLevel, inBranch);
        put(d, inWorld, 1, inLevel, inBranch);
        if (inWorld != 0) put(d, 0, 0, 1);  // no egg of the start's own in the way
    };
}

// Worlds lie 30 units apart in height, and from world 5 on the branches stand side by side, 15
// units to either side of science. World 5 of war is at (-15, 150).
Engine::Vector2 worldOrigin(int inWorld, BranchType inBranch = BranchType::science) {
    const float x = inWorld < 5 || inBranch == BranchType::science ? 0.0f
                    : inBranch == BranchType::culture              ? 15.0f
                                                                   : -15.0f;
    return {x, 30.0f * static_cast<float>(inWorld)};
}

// Puts the two creatures of a row's first slots side by side and drops the first on the second.
void dropFirstOnSecond(BoardWorld& inBoard, int inWorld, BranchType inBranch = BranchType::science) {
    CreatureMover* a = inBoard.at(inWorld, 0, inBranch);
    CreatureMover* b = inBoard.at(inWorld, 1, inBranch);
    // A fatal failure here leaves only this helper; the calling test goes on and its own checks
    // fail too.
    ASSERT_TRUE(a && b);
    const Engine::Vector2 at = b->transform().position().xy();
    // Half a unit is well within the merging distance of two.
    BoardWorld::place(*a, at + Engine::Vector2{0.5f, 0.0f});
    inBoard.gc().CheckFuse(&a->gameObject());
}

struct DropCase {
    // The dropped creature stands at the origin, so the length of the offset is the distance. The
    // limit is round and includes its edge: (1.2, -1.6) is exactly 2 long and merges, (1.5, 1.5)
    // is about 2.12 and does not.
    Engine::Vector2 offset;
    bool merges;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << "offset (" << c.offset.x << ", " << c.offset.y << ")" << (c.merges ? " merges" : " stays");
}

class DropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropTest, APartnerWithinTwoUnitsMerges) {
    BoardWorld world(pair(1, 0, BranchType::science, 2));
    CreatureMover* a = world.at(0, 0);
    CreatureMover* b = world.at(0, 1);
    ASSERT_TRUE(a && b);
    BoardWorld::place(*a, {0.0f, 0.0f});
    BoardWorld::place(*b, GetParam().offset);
    Listen merges(MailEnum::MERGE_CREATURE);
    world.gc().CheckFuse(&a->gameObject());
    EXPECT_EQ(world.ofLevel(0, 2).size(), GetParam().merges ? 1u : 0u);
    EXPECT_EQ(world.ofLevel(0, 1).size(), GetParam().merges ? 0u : 2u);
    EXPECT_EQ(merges.mails().size(), GetParam().merges ? 1u : 0u);
    EXPECT_EQ(world.data().questData.evosMerged, GetParam().merges ? 1 : 0);
    EXPECT_TRUE(world.consistent());
}

INSTANTIATE_TEST_SUITE_P(Distances, DropTest,
                         ::testing::Values(DropCase{{2.0f, 0.0f}, true}, DropCase{{1.2f, -1.6f}, true},
                                           DropCase{{0.0f, 0.0f}, true}, DropCase{{2.01f, 0.0f}, false},
                                           DropCase{{1.5f, 1.5f}, false}));

TEST(MergeTest, TheMergedCreatureAppearsWhereTheDroppedOneWas) {
    BoardWorld world(pair(3, 0, BranchType::science, 4));
    BoardWorld::place(*world.at(0, 0), {1.0f, -1.0f});
    BoardWorld::place(*world.at(0, 1), {0.5f, -0.5f});
    // The creature handed to CheckFuse() counts as the dropped one. It is the second slot's here,
    // so the result must stand at (0.5, -0.5) and not at its partner's place.
    world.gc().CheckFuse(&world.at(0, 1)->gameObject());
    ASSERT_EQ(world.ofLevel(0, 4).size(), 1u);
    EXPECT_EQ(world.ofLevel(0, 4)[0]->transform().position().xy(), Engine::Vector2(0.5f, -0.5f));
}

TEST(MergeTest, TwoLevelSixCreaturesUnlockTheSecondWorld) {
    // Seeded by hand because pair() would make level 7 known already, and here it has to be new
    // for the second world to unlock.
    BoardWorld world([](auto& d) {
        knowUpTo(d, 6);
        put(d, 0, 0, 6);
        put(d, 0, 1, 6);
    });
    Listen unlocked(MailEnum::WORLD_UNLOCKED);
    dropFirstOnSecond(world, 0);
    // Fatal, because the next lines use the creature in that slot without a null check.
    ASSERT_EQ(world.occupied(1), 1);
    EXPECT_EQ(world.at(1, 0)->creatureLevel, 7);
    EXPECT_EQ(world.at(1, 0)->gameObject().path(), "Board/science/World_1/Creature_s0_L7");
    EXPECT_EQ(world.data().worldUnlocked, 1);
    EXPECT_EQ(unlocked.mails().size(), 1u);
    EXPECT_EQ(world.data().dnaBankValue, 1);  // the highest level is above 5
    EXPECT_TRUE(world.consistent());
}

TEST(MergeTest, ANextWorldWithoutRoomOpensTheNoRoomPopupAndKeepsBoth) {
    BoardWorld world([](auto& d) {
        knowUpTo(d, 7);
        put(d, 0, 0, 6);
        put(d, 0, 1, 6);
        // Level 7 goes to world 1, so every slot there is taken and the merge has nowhere to put
        // its result.
        for (int s = 0; s < kCap; ++s)
            put(d, 1, s, 7);
    });
    // Taken before the drop: a refused merge must leave the income as it was, not take off the two
    // creatures first.
    const float coinsPS = world.data().coinsPS;
    dropFirstOnSecond(world, 0);
    EXPECT_TRUE(world.gc()._uiIngame->uiMessageNoRoom->IsActive());
    EXPECT_EQ(world.gc().isGui, 1);
    EXPECT_EQ(world.ofLevel(0, 6).size(), 2u);
    EXPECT_EQ(world.occupied(1), kCap);
    EXPECT_EQ(world.data().coinsPS, coinsPS);
    EXPECT_EQ(world.data().questData.evosMerged, 0);
    EXPECT_TRUE(world.consistent());
}

TEST(MergeTest, TwoTopLevelCreaturesStartTheShuttleInsteadOfMerging) {
    BoardWorld world(pair(42, 6));
    // The start found them and began the programme already; begin again without it.
    Vellicor::Managers::GrandManager::ShuttleTaskManager().clearAllStage();
    Engine::LogCapture log;
    dropFirstOnSecond(world, 6);
    EXPECT_EQ(world.ofLevel(6, 42).size(), 2u);
    EXPECT_TRUE(world.data().shuttle.IsActive());
    EXPECT_TRUE(log.contains("info: Space shuttle construction program initiated!"));
    // The first drop opened this popup. It is closed here so that the check after the second drop
    // shows whether it opened again.
    world.gc()._uiIngame->uiMessageTutorialShuttle->Hide();
    dropFirstOnSecond(world, 6);  // already running: nothing again
    EXPECT_FALSE(world.gc()._uiIngame->uiMessageTutorialShuttle->IsActive());
}

TEST(MergeTest, TwoLevel30CreaturesEnterTheBranchOnScreen) {
    BoardWorld world([](auto& d) {
        knowUpTo(d, 31);
        // Level 31 is the first with a branch, and its parents have none to pass on, so the one on
        // screen decides.
        d.currentBranch = BranchType::culture;
        put(d, 4, 0, 30);
        put(d, 4, 1, 30);
        put(d, 0, 0, 1);
    });
    dropFirstOnSecond(world, 4);
    EXPECT_EQ(world.ofLevel(5, 31, BranchType::culture).size(), 1u);
    EXPECT_EQ(world.data().worldDataCulture[5].creaturesNum, 1);
    // Without a branch argument this does not count the culture row, so the creature went to one
    // branch only.
    EXPECT_EQ(world.occupied(5), 0);
    EXPECT_TRUE(world.consistent());
}

TEST(MergeTest, ABranchCreatureMergesInItsOwnBranchWhateverIsOnScreen) {
    BoardWorld world([](auto& d) {
        knowUpTo(d, 34);
        d.currentBranch = BranchType::culture;
        put(d, 5, 0, 33, BranchType::war);
        put(d, 5, 1, 33, BranchType::war);
        // Same level and same world as the pair, but in the branch on screen, so mixing up the
        // branches would show in the checks below.
        put(d, 5, 0, 33, BranchType::culture);
        put(d, 0, 0, 1);
    });
    CreatureMover* a = world.at(5, 0, BranchType::war);
    CreatureMover* b = world.at(5, 1, BranchType::war);
    CreatureMover* stranger = world.at(5, 0, BranchType::culture);
    ASSERT_TRUE(a && b && stranger);
    BoardWorld::place(*a, worldOrigin(5, BranchType::war));
    BoardWorld::place(*b, worldOrigin(5, BranchType::war) + Engine::Vector2{1.0f, 0.0f});
    // Puts it 30 units from the war pair's first creature, at the same height.
    BoardWorld::place(*stranger, worldOrigin(5, BranchType::culture));
    world.gc().CheckFuse(&b->gameObject());
    EXPECT_EQ(world.ofLevel(5, 34, BranchType::war).size(), 1u);
    EXPECT_EQ(world.ofLevel(5, 33, BranchType::culture).size(), 1u);
    EXPECT_TRUE(world.consistent());
}

TEST(GemVaultTest, EachMergeAddsOneGemUntilTheVaultIsFull) {
    BoardWorld world([](auto& d) {
        knowUpTo(d, 6);
        // Two short of the limit, so the third merge is the one that must add nothing: 4998, 4999,
        // 5000, 5000.
        d.dnaBankValue = 4998;
        for (int s = 0; s < 6; ++s)
            put(d, 0, s, 1);
    });
    auto& gc = world.gc();
    for (int i = 0; i < 3; ++i) {
        // Asked for again in each round, because a merge takes two creatures of level 1 off the
        // board and older pointers must not be used.
        const auto ones = world.ofLevel(0, 1);
        ASSERT_GE(ones.size(), 2u);
        BoardWorld::place(*ones[0], {0.0f, 0.0f});
        BoardWorld::place(*ones[1], {0.5f, 0.0f});
        gc.CheckFuse(&ones[0]->gameObject());
    }
    EXPECT_EQ(world.data().dnaBankValue, 5000);  // 5000 + 2500 x 0 holds no more
    // The reminders up to the amount reached are marked, while the one for 10000 stays open.
    EXPECT_TRUE(world.data().vaultReminder._500 && world.data().vaultReminder._2500 &&
                world.data().vaultReminder._5000);
    EXPECT_FALSE(world.data().vaultReminder._10000);
    EXPECT_TRUE(gc._uiIngame->uiVaultReminder->activeSelf());
}

TEST(GemVaultTest, NoGemBeforeTheSixthLevel) {
    // The highest known level is 5, and gems start above 5; with level 6 known, as in the test
    // before, the same merge would pay one.
    BoardWorld world(pair(1, 0, BranchType::science, 5));
    dropFirstOnSecond(world, 0);
    EXPECT_EQ(world.data().dnaBankValue, 0);
}

// ---- the merger -----------------------------------------------------------------------------------

BoardWorld::Seed mergerBoard() {
    // Three eggs and pairs of levels 3, 7 and 13, spread over worlds 0, 1 and 2. With merger at 1
    // the first two worlds are served, so the pair of 13s shows where the work ends.
    return [](auto& d) {
        knowUpTo(d, 13);
        d.worldUnlocked = 2;
        d.upgradesData.merger = 1;
        for (int s = 0; s < 3; ++s)
            put(d, 0, s, 0);
        put(d, 0, 3, 3);
        put(d, 0, 4, 3);
        put(d, 1, 0, 7);
        put(d, 1, 1, 7);
        put(d, 2, 0, 13);
        put(d, 2, 1, 13);
    };
}

TEST(MergerTest, ItHatchesEveryEggFirstThenMergesPairsInItsWorlds) {
    BoardWorld world(mergerBoard());
    // One listener takes both kinds of mail, so the names come out in the order they were sent,
    // hatching and merging mixed.
    Listen journal({MailEnum::EGGS, MailEnum::MERGE_CREATURE});
    world.gc().StartMerger();
    EXPECT_EQ(world.gc().isGui, 1);
    EXPECT_FLOAT_EQ(world.data().mergerCooldown, world.gc().MERGER_COOLDOWN);
    world.seconds(0.15f);
    EXPECT_EQ(world.ofLevel(0, 0).size(), 2u);  // one egg each 0.1 s
    world.seconds(1.0f);
    using M = MailEnum;
    // Three eggs give three creatures of level 1, of which two merge and one is left over. With 3
    // + 3 and 7 + 7 that makes three merges.
    EXPECT_EQ(journal.names(), (std::vector<M>{M::EGGS, M::EGGS, M::EGGS, M::MERGE_CREATURE,
                                               M::MERGE_CREATURE, M::MERGE_CREATURE}));
    EXPECT_EQ(world.ofLevel(0, 0).size(), 0u);
    EXPECT_EQ(world.ofLevel(0, 1).size(), 1u);
    EXPECT_EQ(world.ofLevel(0, 2).size(), 1u);
    EXPECT_EQ(world.ofLevel(0, 4).size(), 1u);
    EXPECT_EQ(world.ofLevel(1, 8).size(), 1u);
    EXPECT_EQ(world.ofLevel(2, 13).size(), 2u);  // beyond the merger's worlds
    EXPECT_EQ(world.gc().isGui, 0);
    EXPECT_FALSE(world.gc().isMergerRunning());
    EXPECT_TRUE(world.consistent());
}

TEST(MergerTest, WhileItWorksTheBoardTakesNoInput) {
    BoardWorld world(mergerBoard());
    world.gc().StartMerger();
    // Read after the start, and no time passes until the check, so a regular payout cannot blur
    // the comparison.
    const float coins = world.data().Coins();
    CreatureMover* three = world.ofLevel(0, 3)[0];
    world.press(three->transform().position().xy());
    world.release(three->transform().position().xy());
    EXPECT_EQ(world.data().Coins(), coins);
}

TEST(MergerTest, ASecondStartWhileItRunsDoesNotRunItTwice) {
    BoardWorld world(mergerBoard());
    world.gc().StartMerger();
    // Still inside the first wait of 0.1 s, so the second start meets a merger that has not
    // hatched an egg yet.
    world.seconds(0.05f);
    world.gc().StartMerger();
    // Still 1, not 2: a start during a run must not raise the count again, or the single end of
    // the run would leave the board blocked.
    EXPECT_EQ(world.gc().isGui, 1);
    world.seconds(1.5f);
    EXPECT_EQ(world.gc().isGui, 0);
    EXPECT_TRUE(world.consistent());
}

TEST(MergerTest, StoppingItGivesTheOpenWindowCountBackAtOnce) {
    BoardWorld world(mergerBoard());
    world.gc().StartMerger();
    // Stops it halfway, with one egg hatched and two still waiting.
    world.seconds(0.15f);
    world.gc().StopMerger();
    EXPECT_EQ(world.gc().isGui, 0);
    const auto eggs = world.ofLevel(0, 0).size();
    // Time enough for the remaining eggs to hatch if the routine were still going, so an unchanged
    // number shows that it ended.
    world.seconds(0.5f);
    EXPECT_EQ(world.ofLevel(0, 0).size(), eggs);
    EXPECT_EQ(world.gc().isGui, 0);
    // With nothing running, another stop must not take the count below 0.
    world.gc().StopMerger();
    EXPECT_EQ(world.gc().isGui, 0);
}

TEST(MergerTest, AnEggThatGoesDuringItsWaitIsSkipped) {
    BoardWorld world(mergerBoard());
    world.gc().StartMerger();
    world.gc().removeCreature(*world.at(0, 0));  // gone before the routine's first wait is over
    world.seconds(1.5f);
    EXPECT_EQ(world.ofLevel(0, 0).size(), 0u);
    EXPECT_EQ(world.gc().isGui, 0);
    EXPECT_TRUE(world.consistent());
}

TEST(MergerTest, WhileCoolingDownTheButtonOffersTheSpeedUp) {
    BoardWorld world(mergerBoard());
    world.data().mergerCooldown = 100.0f;
    // The same button does two things: with time left on the cooldown it opens the speed-up
    // window, and at 0 it starts the merger.
    world.gc().OnMergerPressed();
    EXPECT_FALSE(world.gc().isMergerRunning());
    EXPECT_TRUE(world.gc()._uiIngame->uiMergerSpeedup->IsActive());
    world.gc()._uiIngame->uiMergerSpeedup->Hide();
    world.data().mergerCooldown = 0.0f;
    world.gc().OnMergerPressed();
    EXPECT_TRUE(world.gc().isMergerRunning());
}

}  // namespace
