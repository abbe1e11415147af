/*
 * Plays the board from seeded saves through script commands and checks the saved record next to
 * the objects on screen. The seeds place creatures with put, where level 0 is an egg, and the
 * scripts tap, drag or let time pass. Object names carry slot and level, such as Creature_s0_L2,
 * so a shown name proves both at once. Expected results follow from a few fixed rules: equal
 * levels merge into the next one, level 7 belongs to the second world, and income is paid every
 * three seconds.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::count;
using BoardScenarioTest::knowUpTo;
using BoardScenarioTest::put;

constexpr const char* kWorld0 = "Board/science/World_0/";
constexpr const char* kWorld1 = "Board/science/World_1/";

std::string in0(const std::string& inName) {
    return std::string(kWorld0) + inName;
}

TEST(BoardScenario, EggsHatchIntoLevelOneWithoutEggQuality) {
    BoardScenario game([](auto& d) {
        for (int s = 0; s < 3; ++s)
            put(d, 0, s, 0);
    });
    game.spreadOut();
    EXPECT_EQ(game.run("tapobj " + in0("Egg_s0") + "\ntapobj " + in0("Egg_s1") + "\ntapobj " + in0("Egg_s2")),
              "ok\nok\nok\n");
    const auto d = game.saved();
    // count takes the world first and the level second: three creatures of level 1 and no egg left
    // in world 0.
    EXPECT_EQ(count(*d, 0, 1), 3);
    EXPECT_EQ(count(*d, 0, 0), 0);
    EXPECT_TRUE(game.shown(in0("Creature_s2_L1")));
}

TEST(BoardScenario, EggQualitySpreadsHatchesButNeverAboveOneOverTheHighestLevel) {
    BoardScenario game([](auto& d) {
        knowUpTo(d, 3);
        // Must come after knowUpTo, which sets evoMaxLevel to 3. With 2 as the highest level the
        // cap becomes 2 + 1 = 3.
        d.evoMaxLevel = 2;
        d.upgradesData.eggQuality = 5;  // levels 1 to 6, but at most 3 here
        for (int s = 0; s < 12; ++s)
            put(d, 0, s, 0);
    });
    game.spreadOut();
    std::string script;
    for (int s = 0; s < 12; ++s)
        script += "tapobj " + in0("Egg_s" + std::to_string(s)) + "\n";
    game.run(script);
    const auto d = game.saved();
    int hatched = 0;
    for (const auto& slot : d->worldData[0].creaturesArray) {
        // Skips empty slots (-1) and eggs (0).
        if (slot.level < 1) continue;
        ++hatched;
        EXPECT_LE(slot.level, 3);
    }
    // Without this count the level check above would also pass if no egg had hatched.
    EXPECT_EQ(hatched, 12);
}

TEST(BoardScenario, TwoLevelOneCreaturesDroppedTogetherMergeIntoLevelTwo) {
    BoardScenario game([](auto& d) {
        put(d, 0, 0, 1);
        put(d, 0, 1, 1);
    });
    // The first name is dragged onto the second; the merged creature is then expected in slot 0
    // and slot 1 falls empty.
    EXPECT_EQ(game.run("dragobj " + in0("Creature_s0_L1") + " " + in0("Creature_s1_L1")), "ok\n");
    const auto d = game.saved();
    EXPECT_EQ(count(*d, 0, 2), 1);
    EXPECT_EQ(count(*d, 0, 1), 0);
    EXPECT_EQ(d->questData.evosMerged, 1);
    EXPECT_TRUE(game.shown(in0("Creature_s0_L2")));
}

TEST(BoardScenario, TwoLevelSixCreaturesUnlockTheSecondWorld) {
    BoardScenario game([](auto& d) {
        knowUpTo(d, 6);
        // Level 6 is the last of world 0, so the merge to level 7 has to place its creature in
        // world 1.
        put(d, 0, 0, 6);
        put(d, 0, 1, 6);
    });
    game.run("dragobj " + in0("Creature_s0_L6") + " " + in0("Creature_s1_L6"));
    const auto d = game.saved();
    EXPECT_EQ(d->worldUnlocked, 1);
    EXPECT_EQ(count(*d, 1, 7), 1);
    EXPECT_EQ(d->evoMaxLevel, 7);
    EXPECT_TRUE(game.shown(std::string(kWorld1) + "Creature_s0_L7"));
    EXPECT_TRUE(game.shown("HUDCommon/Windows/UINewEvo"));
}

TEST(BoardScenario, AFullNextWorldOpensTheNoRoomPopupAndChangesNothing) {
    BoardScenario game([](auto& d) {
        knowUpTo(d, 7);
        put(d, 0, 0, 6);
        put(d, 0, 1, 6);
        // Sixteen creatures take every slot of world 1, leaving no place for the level 7 the merge
        // would make.
        for (int s = 0; s < 16; ++s)
            put(d, 1, s, 7);
    });
    game.run("dragobj " + in0("Creature_s0_L6") + " " + in0("Creature_s1_L6"));
    EXPECT_TRUE(game.shown("HUDCommon/Windows/UIMessageNoRoom"));
    const auto d = game.saved();
    // Both parents are still there and no merge was counted, so the room is checked before
    // anything is taken away.
    EXPECT_EQ(count(*d, 0, 6), 2);
    EXPECT_EQ(count(*d, 1, 7), 16);
    EXPECT_EQ(d->questData.evosMerged, 0);
    // Closed again, the board takes input once more.
    EXPECT_EQ(game.run("click HUDCommon/Windows/UIMessageNoRoom/ButtonClose"), "ok\n");
    EXPECT_FALSE(game.shown("HUDCommon/Windows/UIMessageNoRoom"));
}

TEST(BoardScenario, TheMergerHatchesEveryEggAndMergesThePairs) {
    BoardScenario game([](auto& d) {
        knowUpTo(d, 13);
        d.worldUnlocked = 2;
        d.upgradesData.merger = 1;
        // Four eggs hatch to four of level 1, which merge to two of level 2 and then to one of
        // level 3. The pair of level 5 gives a 6, and the pair of level 9 in world 1 gives a 10.
        for (int s = 0; s < 4; ++s)
            put(d, 0, s, 0);
        put(d, 0, 4, 5);
        put(d, 0, 5, 5);
        put(d, 1, 0, 9);
        put(d, 1, 1, 9);
    });
    EXPECT_EQ(game.run("click HUD/ButtonMerger\nseconds 2"), "ok\nok\n");
    const auto d = game.saved();
    EXPECT_EQ(count(*d, 0, 0), 0);  // every egg hatched ...
    EXPECT_EQ(count(*d, 0, 1), 0);  // ... and the four level-1 creatures merged up
    EXPECT_EQ(count(*d, 0, 3), 1);
    EXPECT_EQ(count(*d, 0, 6), 1);
    EXPECT_EQ(count(*d, 1, 10), 1);
    EXPECT_GT(d->mergerCooldown, 0.0f);
}

TEST(BoardScenario, PassiveAndTapIncomeFollowTheirFormulas) {
    BoardScenario game([](auto& d) {
        knowUpTo(d, 6);
        put(d, 0, 0, 6);  // 45 coins a second
    });
    // Just over two payouts of three seconds each, so 2 * 3 * 45 = 270 coins. The extra tenth
    // keeps the second payout from falling on the edge.
    game.run("seconds 6.1");
    auto d = game.saved();
    EXPECT_FLOAT_EQ(d->Coins(), 2 * 3 * 45.0f);  // every 3 s, 3 s of income
    game.run("tapobj " + in0("Creature_s0_L6"));
    // d still holds the record from before the tap, so the difference is the tap alone.
    const float tap = game.saved()->Coins() - d->Coins();
    EXPECT_TRUE(tap == 45.0f || tap == 450.0f) << tap;  // a tap pays a second of income, now and then ten
}

TEST(BoardScenario, TimeAwayPaysThePiggyBankAndRefillsTheEggs) {
    BoardScenario game([](auto& d) {
        knowUpTo(d, 6);
        d.upgradesData.piggyBank = 1;
        // Four creatures at 45 coins make 180 a second. Of the 7200 s away only 1800 count, at a
        // tenth: 1800 * 180 * 0.1 = 32400.
        for (int s = 0; s < 4; ++s)
            put(d, 0, s, 6);
    });
    // Looks at the answer to the first command only.
    EXPECT_EQ(game.run("pause\nclock +7200\nresume").substr(0, 3), "ok\n");
    EXPECT_TRUE(game.shown("HUDCommon/Windows/UIPig"));
    const auto d = game.saved();
    EXPECT_NEAR(d->Coins(), 1800 * 180 * 0.1f, 1.0f);  // half an hour of a tenth of the income
    // Sixteen slots less the four creatures leave twelve for eggs.
    EXPECT_EQ(count(*d, 0, 0), 12);                    // every free place of the first world
}

TEST(BoardScenario, ANewGameIsPlayableFromTheFirstEggToTheFirstMerge) {
    BoardScenario game({}, false);
    EXPECT_TRUE(game.shown(in0("Egg_s0")));
    game.run("tapobj " + in0("Egg_s0") + "\nclick HUDCommon/Windows/UINewEvo/ButtonClose\nframes 2");
    EXPECT_TRUE(game.shown(in0("Creature_s0_L1")));
    // Asserted and not merely expected, since the taps and the drag that follow need this egg.
    ASSERT_TRUE(game.shown(in0("Egg_s1")));
    game.run("tapobj " + in0("Egg_s1"));
    ASSERT_TRUE(game.shown(in0("Creature_s1_L1")));
    game.run("dragobj " + in0("Creature_s1_L1") + " " + in0("Creature_s0_L1") +
             "\nclick HUDCommon/Windows/UINewEvo/ButtonClose");
    EXPECT_TRUE(game.shown(in0("Creature_s0_L2")));
    // Long enough for one payout of income after the merge, which the coins check below relies on.
    game.run("seconds 3.5");
    const auto d = game.saved();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tutorialStep, TutorialStep::beforeClickShop);
    EXPECT_EQ(count(*d, 0, 2), 1);
    EXPECT_EQ(count(*d, 0, 0), 2);  // the first merge brings two eggs
    EXPECT_GT(d->Coins(), 0.0f);    // and income from then on
}

}  // namespace
