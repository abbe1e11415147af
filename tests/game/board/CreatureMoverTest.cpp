/*
 * Drives creatures on a BoardWorld through earning, tapping, walking and dragging, and checks
 * TweenController by itself. A seed fills the player's data as the world is built; the test then
 * lets time pass with seconds() or frames(), or sends press, move and release, and reads coins or
 * the mover's state. Payouts and movement need time to pass, while onClick() and SetNewTarget()
 * are called directly and checked at once.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/board/ComboLine.h"
#include "game/board/CreatureManager.h"
#include "game/board/TweenController.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UINewEvo.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::knowUpTo;
using BoardTest::Listen;
using BoardTest::put;
using Vellicor::Observer::MailEnum;

// Captures by value, so the seed stays valid after this function returns. A creature outside world
// 0 gets a level 1 companion in world 0, which keeps the start from putting an egg there.
BoardWorld::Seed one(int inLevel, int inWorld = 0) {
    return [=](auto& d) {
        knowUpTo(d, std::max(inLevel, 2));
        put(d, inWorld, 0, inLevel);
        if (inWorld != 0) put(d, 0, 0, 1);
    };
}

// ---- income -------------------------------------------------------------------------------------

TEST(IncomeTest, AnEggEarnsNothing) {
    // Without a seed the board starts with an egg, level 0, in the first slot of world 0.
    BoardWorld world;
    ASSERT_EQ(world.at(0, 0)->creatureLevel, 0);
    EXPECT_EQ(world.at(0, 0)->CPScurrent(), 0.0f);
}

struct UpgradeCase {
    int level;
    float factor;
};

// GoogleTest finds this through argument-dependent lookup and prints it for the parameter instead
// of the raw bytes.
void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class WorldUpgradeTest : public ::testing::TestWithParam<UpgradeCase> {};

// Two levels of the upgrade at 30 % make 1 + 2 x 0.3 = 1.6. Level 3 lives in world 0 and level 8
// in world 1, so both get it; level 14 lives in world (14 - 1) / 6 = 2, above the upgraded one,
// and keeps 1.0.
TEST_P(WorldUpgradeTest, TheUpgradesOfTheOwnWorldAndOfEveryHigherWorldApply) {
    const auto c = GetParam();
    BoardWorld world([&](auto& d) {
        knowUpTo(d, 20);
        d.upgradesData.upgradeWorld2 = 2;  // world 1, 30 % a level
        put(d, (c.level - 1) / 6, 0, c.level);
        put(d, 0, 1, 1);
    });
    CreatureMover* mover = world.ofLevel((c.level - 1) / 6, c.level)[0];
    // The income table counts from 0, so level 8 reads entry 7.
    EXPECT_FLOAT_EQ(mover->CPScurrent(), c.factor * world.gc().evosIncome[c.level - 1]);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldUpgradeTest,
                         ::testing::Values(UpgradeCase{3, 1.6f}, UpgradeCase{8, 1.6f},
                                           UpgradeCase{14, 1.0f}));

TEST(IncomeTest, SkinsAscensionsAndTheLaboratoryMultiply) {
    BoardWorld world([](auto& d) {
        knowUpTo(d, 8);
        put(d, 1, 0, 8);
        put(d, 0, 0, 1);
        d.skins.items.push_back(SkinModel{BranchType::science, 8, 3, true});
        d.skins.collected[1] = 1;
        d.labUpgradeGoldIncome = 5;
    });
    CreatureMover* mover = world.at(1, 0);
    // 220 x (2 x 3 skins) x (1 ascension x 2) x (5 / 10 + 1)
    EXPECT_FLOAT_EQ(mover->CPScurrent(), 220.0f * 6.0f * 2.0f * 1.5f);
    EXPECT_FLOAT_EQ(mover->cPScurrent, 220.0f * 6.0f * 2.0f);  // kept without the laboratory's factor
}

TEST(IncomeTest, ACreaturePaysEveryThreeSecondsAndDoubleWhileItsWorldIsDoubled) {
    BoardWorld world(one(2));
    // Two payouts of three seconds fit into 6.1 s: 2 x 3 x 1.5 = 9. The extra tenth keeps frame
    // rounding from pushing the second one out.
    world.seconds(6.1f);
    EXPECT_FLOAT_EQ(world.data().Coins(), 2 * 3 * 1.5f);
    // 30 s outlasts the next three, so the third payout is doubled as a whole: 3 x 1.5 x 2 = 9,
    // for 18 in all.
    world.data().x2Data.eraTimers[0] = 30.0f;
    world.seconds(3.0f);
    EXPECT_FLOAT_EQ(world.data().Coins(), 9.0f + 3 * 1.5f * 2);
}

TEST(IncomeTest, NothingIsPaidBeforeTheTutorialsFirstMergeAndAtOnceAfter) {
    BoardWorld world([](auto& d) { d.tutorialStep = TutorialStep::clickEgg; });
    CreatureMover* two = world.gc().SpawnCreature(2, {0.5f, 0.5f}, 0, BranchType::science);
    ASSERT_NE(two, nullptr);
    world.data().tutorialStep = TutorialStep::mergeCreature;
    // Longer than one pay period, so a payout would have come due if the tutorial did not hold it
    // back.
    world.seconds(4.0f);
    EXPECT_EQ(world.data().Coins(), 0.0f);
    world.data().tutorialStep = TutorialStep::beforeClickShop;
    // One frame is enough to release the payout held back, and it pays a single period, 3 x 1.5 =
    // 4.5, not the whole wait.
    world.frames(1);
    EXPECT_FLOAT_EQ(world.data().Coins(), 3 * 1.5f);
}

TEST(IncomeTest, ThePreviewOfAWorldsIncomeCountsSkinsAndGoldDNA) {
    BoardWorld world([](auto& d) {
        d.goldDNAActive = 3;
        d.skins.items.push_back(SkinModel{BranchType::science, 8, 1, true});
    });
    CreatureManager manager;
    // The attached reference points at a local object, so it has to be detached before the test
    // returns. The checks in between use EXPECT, which does not return early, so the detach is
    // reached even when one fails.
    Vellicor::Managers::GrandManager::attachBean(Vellicor::Bean::BeanRef::of(&manager));
    const ValueMult plain = manager.getIncomeOfWorld(0, BranchType::science, 0);
    // The three active gold DNA give the 1.3. It goes into value but not into mult, which stays 1
    // here.
    EXPECT_FLOAT_EQ(plain.value, 0.5f * 1.3f);
    EXPECT_FLOAT_EQ(plain.mult, 1.0f);
    const ValueMult skinned = manager.getIncomeOfWorld(8, BranchType::science, 1);
    // One skin gives 2 and the last argument, 1, gives another 2, so mult is 4 and value 220 x 1.3
    // x 4 = 1144.
    EXPECT_FLOAT_EQ(skinned.mult, 2.0f * 2.0f);
    EXPECT_FLOAT_EQ(skinned.value, 220.0f * 1.3f * 4.0f);
    Vellicor::Managers::GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(&manager));
}

TEST(IncomeTest, TheFirstUnlockOfALevelRecordsThePlayTimeItTook) {
    BoardWorld world([](auto& d) {
        d.timePlayed = 1000.0f;
        // The index is the level, so 43 entries cover 0 to 42. Level 3 gets the play time less
        // what earlier levels took: 1000 - 100 - 200 = 700.
        d.timeLeftToCreaturesUnlocked.assign(43, 0);
        d.timeLeftToCreaturesUnlocked[1] = 100;
        d.timeLeftToCreaturesUnlocked[2] = 200;
    });
    CreatureManager manager;
    Vellicor::Managers::GrandManager::attachBean(Vellicor::Bean::BeanRef::of(&manager));
    manager.creatureUnlockedFirst(3);
    EXPECT_EQ(world.data().timeLeftToCreaturesUnlocked[3], 700);
    // -1 and 43 lie just outside the table on either side.
    manager.creatureUnlockedFirst(-1);
    manager.creatureUnlockedFirst(43);
    Vellicor::Managers::GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(&manager));
}

// ---- taps ---------------------------------------------------------------------------------------

struct TapCase {
    float roll;
    int x10Upgrade;
    int tapPower;
    float coins;
    bool white;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << "roll " << c.roll << ", x10 upgrade " << c.x10Upgrade << ", tap power " << c.tapPower;
}

class TapTest : public ::testing::TestWithParam<TapCase> {};

// Without upgrades a roll of 0.05 still pays tenfold and 0.06 does not; two steps of the x10
// upgrade bring 0.07 in as well. Tap power 10 doubles the plain tap from 1.5 to 3. The floating
// text is white just for the tenfold taps.
TEST_P(TapTest, ATapPaysTheIncomeTenfoldNowAndThen) {
    const TapCase c = GetParam();
    BoardWorld world([&](auto& d) {
        one(2)(d);
        d.upgradesData.upgradex10chance = c.x10Upgrade;
        d.upgradesData.tapPower = c.tapPower;
    });
    Listen clicks(MailEnum::CLICK_CREATURE);
    // Queued after the board is built and right before the click, so that the tap is what draws
    // it.
    world.test.random().push(c.roll);
    CreatureMover* mover = world.at(0, 0);
    mover->onClick();
    EXPECT_FLOAT_EQ(world.data().Coins(), c.coins);
    EXPECT_EQ(clicks.mails().size(), 1u);
    Engine::GameObject* text = world.runtime().find("HUD/FX/FX_CoinText");
    ASSERT_NE(text, nullptr);
    const Engine::Color colour = text->GetComponent<Engine::Text>()->color();
    EXPECT_EQ(colour == Engine::Color::white(), c.white);
}

// Level 2 earns 1.5 a second.
INSTANTIATE_TEST_SUITE_P(Rolls, TapTest,
                         ::testing::Values(TapCase{0.05f, 0, 0, 15.0f, true},
                                           TapCase{0.06f, 0, 0, 1.5f, false},
                                           TapCase{0.07f, 2, 0, 15.0f, true},
                                           TapCase{0.5f, 0, 10, 3.0f, false}));

TEST(TapTest, TapsFillTheComboBarUnlessItCoolsDown) {
    BoardWorld world(one(2));
    ComboLine& combo = *world.gc()._uiIngame->uiCombo;
    CreatureMover* mover = world.at(0, 0);
    mover->onClick();
    EXPECT_FLOAT_EQ(combo.comboEvosTapped, 0.9f);
    EXPECT_EQ(combo.lastMover.get(), mover);
    // The cooldown stops the bar but not the pay: the second tap leaves 0.9 in place and still
    // adds coins.
    combo.isOnCooldown = true;
    const float coins = world.data().Coins();
    mover->onClick();
    EXPECT_FLOAT_EQ(combo.comboEvosTapped, 0.9f);
    EXPECT_GT(world.data().Coins(), coins);
}

TEST(TapTest, APressAndReleaseOnACreatureIsATapUnlessAWindowIsOpen) {
    BoardWorld world(one(2));
    CreatureMover* mover = world.at(0, 0);
    const Engine::Vector2 at = mover->transform().position().xy();
    world.press(at);
    world.release(at);
    // No roll is queued here and a tap may pay tenfold, so only the lower bound of 1.5 is certain.
    EXPECT_GE(world.data().Coins(), 1.5f);
    const float coins = world.data().Coins();
    // Opening this window raises isGui to 1, and the same press and release then has to leave the
    // coins exactly as they were.
    world.gc()._uiIngame->uiNewEvo->SetImage(2);
    ASSERT_EQ(world.gc().isGui, 1);
    world.press(mover->transform().position().xy());
    world.release(mover->transform().position().xy());
    EXPECT_EQ(world.data().Coins(), coins);
}

TEST(TapTest, AnEggHatchesWhenPressedNotWhenReleased) {
    BoardWorld world;
    CreatureMover* egg = world.at(0, 0);
    ASSERT_EQ(egg->creatureLevel, 0);
    world.press(egg->transform().position().xy());
    // The slot is read again instead of using egg, since the hatched creature may be another
    // object.
    ASSERT_NE(world.at(0, 0), nullptr);
    EXPECT_EQ(world.at(0, 0)->creatureLevel, 1);
    EXPECT_TRUE(world.consistent());
}

// ---- walking and dragging -----------------------------------------------------------------------

struct WalkCase {
    int level;
    float minSeconds;
    float maxSeconds;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class WalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkTest, LowLevelsWalkSlowlyAndFromTheSecondWorldOnThreeToNineSeconds) {
    const WalkCase c = GetParam();
    BoardWorld world(one(c.level, (c.level - 1) / 6));
    CreatureMover* mover = world.ofLevel(std::max(0, (c.level - 1) / 6), c.level)[0];
    // Durations and targets may vary from call to call, so one draw would prove little about the
    // range.
    for (int i = 0; i < 30; ++i) {
        mover->SetNewTarget();
        EXPECT_GE(mover->moveDuration, c.minSeconds);
        EXPECT_LE(mover->moveDuration, c.maxSeconds);
        EXPECT_FALSE(mover->isTransferring);
        EXPECT_TRUE(mover->worldBounds->bounds().Contains(Engine::Vector3(mover->targetPosition)));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkTest,
                         ::testing::Values(WalkCase{1, 18, 18}, WalkCase{2, 9, 9}, WalkCase{4, 4, 4},
                                           WalkCase{5, 3, 3}, WalkCase{8, 3, 9}, WalkCase{40, 3, 9}));

TEST(WalkTest, ACreatureBornInTheWorldBelowFliesIntoItsOwn) {
    BoardWorld world([](auto& d) { knowUpTo(d, 7); });
    // Level 7 belongs to world 1, as (7 - 1) / 6 = 1, but is born at the origin of world 0.
    CreatureMover* seven = world.gc().SpawnCreature(7, {0.0f, 0.0f}, 0, BranchType::science);
    world.frames(1);
    EXPECT_TRUE(seven->isTransferring);
    EXPECT_EQ(seven->moveDuration, 1.0f);
    // Slightly longer than the one second flight, so the creature has arrived when its position is
    // checked.
    world.seconds(1.1f);
    EXPECT_TRUE(seven->worldBounds->bounds().Contains(seven->transform().position()));
}

TEST(DragTest, DroppingACreatureOnAnEqualOneMergesThem) {
    BoardWorld world([](auto& d) {
        knowUpTo(d, 2);
        put(d, 0, 0, 1);
        put(d, 0, 1, 1);
    });
    CreatureMover* a = world.at(0, 0);
    CreatureMover* b = world.at(0, 1);
    // The two start almost 3 units apart, so the merge has to come from the drag. The drop at (1,
    // 1) is 0.2 from the partner.
    BoardWorld::place(*a, {-1.0f, -1.0f});
    BoardWorld::place(*b, {1.2f, 1.0f});
    world.press({-1.0f, -1.0f});
    world.moveTo({0.0f, 0.0f});
    EXPECT_TRUE(a->isDragging);
    EXPECT_TRUE(world.gc().isDraggingCreature);
    world.moveTo({1.0f, 1.0f});
    world.release({1.0f, 1.0f});
    EXPECT_FALSE(world.gc().isDraggingCreature);
    ASSERT_EQ(world.ofLevel(0, 2).size(), 1u);
    EXPECT_EQ(world.ofLevel(0, 1).size(), 0u);
    EXPECT_TRUE(world.consistent());
}

TEST(DragTest, BeforeTheTutorialsMergeStepNothingIsDragged) {
    BoardWorld world([](auto& d) { d.tutorialStep = TutorialStep::clickEgg; });
    CreatureMover* two = world.gc().SpawnCreature(2, {0.5f, 0.5f}, 0, BranchType::science);
    // An open window also keeps presses from creatures, so it is closed to leave the tutorial step
    // as the only thing that can prevent the drag.
    world.gc()._uiIngame->uiNewEvo->Hide();
    for (CreatureMover* egg : world.ofLevel(0, 0))
        BoardWorld::place(*egg, {-1.5f, -2.5f});  // out of the way of the press
    world.data().tutorialStep = TutorialStep::clickSecondEgg;
    world.press({0.5f, 0.5f});
    world.moveTo({1.5f, 0.5f});
    EXPECT_FALSE(two->isDragging);
    world.release({1.5f, 0.5f});
}

TEST(DragTest, ADraggedCreatureGrowsAndShrinksBackAfterTheDrop) {
    BoardWorld world(one(2));
    CreatureMover* mover = world.at(0, 0);
    BoardWorld::place(*mover, {0.0f, 0.0f});
    world.press({0.0f, 0.0f});
    world.moveTo({0.5f, 0.0f});
    // The creature is held still long enough for the growth to finish, and the size is read before
    // the release, which starts the shrinking.
    world.seconds(2.1f);
    EXPECT_NEAR(mover->transform().localScale().x, 1.3f, 1e-4f);
    world.release({0.5f, 0.0f});
    world.seconds(0.2f);
    EXPECT_NEAR(mover->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(mover->isDragStopped, true);
}

TEST(TweenControllerTest, ItMovesLinearlyAndEndsExactlyOnItsEnd) {
    TestSupport::TestRuntime test;
    // The tween's callback writes here by reference, so the variable is declared before the tween
    // and outlives it.
    Engine::Vector3 value;
    auto tween = std::make_optional(
        TweenController::of([&](Engine::Vector3 v) { value = v; }, {0, 0, 0}, {2, 4, 6}, 1.0f));
    // One second takes about 60 frames, so 70 leaves room for rounding; the loop ends earlier once
    // the tween comes back empty. Frame 30 is half way, where y is 4 / 2 = 2.
    for (int frame = 1; frame <= 70 && tween; ++frame) {
        test.frames(1);
        // The tween is moved in and handed back, or comes back empty when done, so the result must
        // be stored for the next frame.
        tween = TweenController::tween(std::move(tween));
        if (frame == 30) {
            EXPECT_NEAR(value.y, 2.0f, 0.01f);
        }
    }
    EXPECT_FALSE(tween.has_value());
    // Compared exactly, not nearly: the last step has to deliver the end value itself, free of
    // interpolation error.
    EXPECT_EQ(value, Engine::Vector3(2, 4, 6));
    EXPECT_FALSE(TweenController::tween(std::nullopt).has_value());
}

}  // namespace
