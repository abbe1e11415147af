/*
 * Plays the shuttle programme on a game board built for the test. Tests write a save through
 * BoardWorld's setup function, act through mails or direct calls to the manager, and read the
 * outcome from the board's ShuttleModel. Listen records mails from the moment it is built, so its
 * place in a test decides what is counted. A click on a stage task moves the stage on even when
 * the task's count has not been reached, which is how tests get to later stages without collecting
 * fuel. Fuel arrays are ordered science, culture, war.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <vector>

#include "features/inventory/Item.h"
#include "features/shuttle/ShuttleTaskManager.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "platform/log/LogCapture.h"
#include "tests/gamesupport/BoardTestSupport.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::knowUpTo;
using BoardTest::Listen;
using BoardTest::put;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

using Fuel = std::array<float, 3>;

// Asks for the manager on each call, so no test keeps a reference from a board that is gone.
ShuttleTaskManager& tasks() {
    return Vellicor::Managers::GrandManager::ShuttleTaskManager();
}

// A level-42 creature in the war branch's last world starts the programme at the game's start.
void topLevel(BoardTest::PersistentData& d) {
    knowUpTo(d, 42);
    // The arguments are world, slot, level and branch. A world spans six levels and is counted
    // from 0 here, so level 42 belongs to world (42 - 1) / 6 = 6.
    put(d, 6, 0, 42, BranchType::war);
}

ShuttleSubstageEnum kind(const ShuttleModel& m, int stage) {
    // The index is not checked here: stage must lie between 0 and MAX_STAGES - 1.
    return m.stages[static_cast<std::size_t>(stage)].substageType;
}

// Confirms stage tasks until the whole shuttle is built.
void buildAll(ShuttleModel& m) {
    // Stages differ in the number of clicks they take, so each is clicked until it reads
    // completed. If a click failed to move its stage on, the inner loop would not end.
    for (int i = 0; i < ShuttleModel::MAX_STAGES; ++i)
        while (kind(m, i) != ShuttleSubstageEnum::completed)
            tasks().clickCurrentTask(i);
}

TEST(ShuttleTaskManagerTest, ALevel42CreatureOnTheBoardStartsTheProgrammeAtTheStart) {
    BoardWorld board(topLevel);
    const ShuttleModel& m = board.data().shuttle;
    EXPECT_TRUE(m.IsActive());
    EXPECT_EQ(kind(m, 0), ShuttleSubstageEnum::construction);
    const ShuttleTaskModel* task = tasks().getLastTaskWithFuel();
    ASSERT_NE(task, nullptr);
    // Three branches with a share of 64 each: 3 * 64 = 192.
    EXPECT_EQ(task->TargetCount(), 192.0f);
}

TEST(ShuttleTaskManagerTest, WithoutALevel42CreatureNothingStartsAndMailsAreIgnored) {
    // Capturing begins before the board is built, so that messages about the short row at the
    // start would be seen too.
    Engine::LogCapture log;
    BoardWorld board([](auto& d) {
        knowUpTo(d, 3);
        put(d, 0, 0, 3);
        d.worldDataWar.resize(6);  // a short row is skipped without a word
    });
    GM::sendMail(MailEnum::CLICK_CREATURE, board.at(0, 0));
    const ShuttleModel& m = board.data().shuttle;
    EXPECT_FALSE(m.IsActive());
    EXPECT_EQ(m.fuel, (Fuel{0, 0, 0}));
    EXPECT_EQ(tasks().getLastTaskWithFuel(), nullptr);
    EXPECT_FALSE(log.contains("error"));
}

TEST(ShuttleTaskManagerTest, ATapOnALowCreatureFuelsEveryBranchAndCountsForEveryTapStage) {
    BoardWorld board([](auto& d) {
        topLevel(d);
        put(d, 0, 0, 3);
    });
    ShuttleModel& m = board.data().shuttle;
    // Stage 0 built; stage 1 waits for its coins and stage 2 for its taps.
    tasks().clickCurrentTask(0);
    tasks().clickCurrentTask(0);
    GM::sendMail(MailEnum::CLICK_CREATURE, board.at(0, 0));
    EXPECT_EQ(m.fuel, (Fuel{1, 1, 1})) << "fuel without a fuel task stays until the next one";
    // Confirming the opening gives stage 1 its own fuel task, and this change of task drops the 1,
    // 1, 1 gathered before it.
    tasks().clickCurrentTask(1);
    ASSERT_EQ(kind(m, 1), ShuttleSubstageEnum::construction);
    EXPECT_EQ(m.fuel, (Fuel{0, 0, 0}));
    // Built after the first tap, so the three mails expected below come from the second tap alone.
    Listen fuel(MailEnum::CHANGE_EVO_POINTS);
    GM::sendMail(MailEnum::CLICK_CREATURE, board.at(0, 0));
    EXPECT_EQ(m.fuel, (Fuel{1, 1, 1}));
    // The task counts the sum over the branches: 1 + 1 + 1.
    EXPECT_EQ(m.getActiveTask(1)->task.currentCount, 3.0f);
    // One tap sends one mail per branch, and each carries 3 instead of a running 1, 2, 3.
    ASSERT_EQ(fuel.mails().size(), 3u);
    for (const auto& mail : fuel.mails())
        EXPECT_EQ(mail.data.as<int>(), 3);
    EXPECT_EQ(m.getActiveTask(2)->task.currentCount, 2.0f) << "stage 2's opening counted both taps";
}

// One mail and the fuel it must bring. For UPGRADES_CREATURE the mail carries the branch itself;
// the level then only decides which creature is put on the board.
struct FuelCase {
    const char* name;
    MailEnum mail;
    int level;  // of the creature the mail carries
    BranchType branch;
    int worldOnScreen;  // counted from 1
    Fuel expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FuelCase; failures then show the case's name instead of raw bytes.
void PrintTo(const FuelCase& c, std::ostream* os) {
    *os << c.name;
}

class FuelRuleTest : public ::testing::TestWithParam<FuelCase> {};

// Worlds 6 and 7, counted from 1, give a larger amount to one branch, lower worlds a smaller one
// to all three. The upgrade cases show that the world on screen decides there: the same level-3
// creature brings 25 to war in world 6 but 8 to each in world 5.
TEST_P(FuelRuleTest, AddsFuelToTheOwnBranchInBranchWorldsElseToEach) {
    const FuelCase& c = GetParam();
    BoardWorld board([&c](auto& d) {
        topLevel(d);
        put(d, (c.level - 1) / 6, 0, c.level, c.branch);
    });
    board.gc().currentWorld = c.worldOnScreen;
    const int world = (c.level - 1) / 6;
    // Below world index 5 a creature is looked up as science whatever branch it was put with.
    // UpgradeWorld6 puts a level-3 creature with war and finds it here as science.
    const auto found = board.ofLevel(world, c.level, world >= 5 ? c.branch : BranchType::science);
    // Must be fatal, as front() of an empty list is undefined.
    ASSERT_EQ(found.size(), 1u);
    CreatureMover* creature = found.front();
    // The payload's type depends on the mail: a branch for upgrades, a creature pointer for the
    // rest.
    if (c.mail == MailEnum::UPGRADES_CREATURE)
        GM::sendMail(c.mail, c.branch);
    else
        GM::sendMail(c.mail, creature);
    EXPECT_EQ(board.data().shuttle.fuel, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Mails, FuelRuleTest,
    ::testing::Values(
        FuelCase{"TapLow", MailEnum::CLICK_CREATURE, 3, BranchType::science, 1, {1, 1, 1}},
        FuelCase{"TapWar35", MailEnum::CLICK_CREATURE, 35, BranchType::war, 6, {0, 0, 3}},
        FuelCase{"MergeLow", MailEnum::MERGE_CREATURE, 3, BranchType::science, 1, {1, 1, 1}},
        FuelCase{"MergeCulture32", MailEnum::MERGE_CREATURE, 32, BranchType::culture, 6, {0, 5, 0}},
        FuelCase{"BuyLow", MailEnum::BUY_CREATURE, 3, BranchType::science, 1, {3, 3, 3}},
        FuelCase{"BuyScience33", MailEnum::BUY_CREATURE, 33, BranchType::science, 6, {10, 0, 0}},
        FuelCase{"ComboWorld4", MailEnum::COMBO_CREATURE, 20, BranchType::science, 4, {6, 6, 6}},
        FuelCase{"ComboWorld7Culture40", MailEnum::COMBO_CREATURE, 40, BranchType::culture, 7, {0, 35, 0}},
        FuelCase{"UpgradeWorld6", MailEnum::UPGRADES_CREATURE, 3, BranchType::war, 6, {0, 0, 25}},
        FuelCase{"UpgradeWorld5", MailEnum::UPGRADES_CREATURE, 3, BranchType::war, 5, {8, 8, 8}}),
    [](const auto& inInfo) { return std::string(inInfo.param.name); });

TEST(ShuttleTaskManagerTest, FuelIsCappedPerBranchAndAFullTaskIsAnnounced) {
    BoardWorld board(topLevel);
    ShuttleModel& m = board.data().shuttle;
    Listen full(MailEnum::FULL_EVO_POINTS);
    tasks().fuelAdd(BranchType::war, 100);
    // The branch's share is 192 / 3 = 64, so 36 of the 100 are dropped and do not spill into the
    // other branches.
    EXPECT_EQ(m.getActiveTask(0)->task.currentCount, 64.0f);
    EXPECT_EQ(m.fuel[2], 64.0f) << "what lies above the branch's share is lost";
    EXPECT_TRUE(full.mails().empty());
    // Science and culture rise from 0 to 64 while war is already at its cap, which makes exactly
    // 192.
    tasks().fuelAddAll(64);
    EXPECT_EQ(m.getActiveTask(0)->task.currentCount, 192.0f);
    EXPECT_FALSE(full.mails().empty());
    EXPECT_EQ(tasks().getProgressFuelInBranch(BranchType::science), 1.0f);
}

TEST(ShuttleTaskManagerTest, AChangeOfFuelTaskClearsTheFuelAndSaysWhichTaskFollows) {
    BoardWorld board(topLevel);
    ShuttleModel& m = board.data().shuttle;
    tasks().clickCurrentTask(0);  // stage 0 fuel: built
    tasks().clickCurrentTask(0);
    // Stage 1 takes one click more than stage 0, because its opening task comes before its fuel
    // task.
    for (int i = 0; i < 3; ++i)
        tasks().clickCurrentTask(1);
    tasks().clickCurrentTask(2);  // stage 2 opening: stage 2 under construction
    ASSERT_EQ(kind(m, 2), ShuttleSubstageEnum::construction);
    // Written straight into the model, so that the clearing below has something to clear.
    m.fuel = {1, 2, 3};
    Listen target(MailEnum::CHANGE_TARGET_TO_FUEL);
    tasks().clickCurrentTask(2);
    EXPECT_EQ(m.fuel, (Fuel{0, 0, 0}));
    // The mail goes out even when no fuel task follows; its empty payload says so.
    ASSERT_EQ(target.mails().size(), 1u);
    EXPECT_TRUE(target.mails()[0].data.isNone()) << "stage 3 still waits for its opening task";
    tasks().clickCurrentTask(3);
    ASSERT_EQ(target.mails().size(), 2u);
    // Checks the payload's type before as() reads it.
    ASSERT_TRUE(target.mails()[1].data.is<std::shared_ptr<ShuttleTaskModel>>());
    EXPECT_EQ(target.mails()[1].data.as<std::shared_ptr<ShuttleTaskModel>>()->TargetCount(), 3.0f * 512.0f);
    tasks().clickCurrentTask(ShuttleModel::MAX_STAGES);  // outside the cursors: nothing
    EXPECT_EQ(target.mails().size(), 2u);
}

TEST(ShuttleTaskManagerTest, OnceBuiltOnlySmallMergesFillTheLaunchTank) {
    BoardWorld board([](auto& d) {
        topLevel(d);
        d.labUpgradeShuttleFuel = 19;  // a tank of 5
        put(d, 3, 0, 24);
        put(d, 4, 0, 25);
    });
    ShuttleModel& m = board.data().shuttle;
    buildAll(m);
    ASSERT_TRUE(m.completed());
    // Both mails go into one listener, so names() also shows their order. It starts after buildAll
    // to leave out what building sends.
    Listen tank({MailEnum::CHANGE_FUEL, MailEnum::LAUNCH_MAX_FUEL});
    GM::sendMail(MailEnum::MERGE_CREATURE, board.at(4, 0));
    EXPECT_EQ(m.prepareToLaunch.fuel, 0.0f) << "level 25 is too high";
    GM::sendMail(MailEnum::CLICK_CREATURE, board.at(3, 0));
    tasks().fuelAddAll(10);
    EXPECT_EQ(m.fuel, (Fuel{0, 0, 0})) << "fuel is over once the shuttle is built";
    // Each merge of level 24 adds 1, so the fifth fills the tank of 5 and is followed by
    // LAUNCH_MAX_FUEL. The last two merges change nothing and send neither mail.
    for (int i = 0; i < 7; ++i)
        GM::sendMail(MailEnum::MERGE_CREATURE, board.at(3, 0));
    EXPECT_EQ(m.prepareToLaunch.fuel, 5.0f);
    EXPECT_EQ(tank.names(), (std::vector<MailEnum>{MailEnum::CHANGE_FUEL, MailEnum::CHANGE_FUEL,
                                                   MailEnum::CHANGE_FUEL, MailEnum::CHANGE_FUEL,
                                                   MailEnum::CHANGE_FUEL, MailEnum::LAUNCH_MAX_FUEL}));
}

TEST(ShuttleTaskManagerTest, PassengersBoardFromTheBoardAndTheLandingNeedsAFullCrew) {
    BoardWorld board([](auto& d) {
        topLevel(d);
        put(d, 6, 0, 42, BranchType::science);
        put(d, 6, 1, 42, BranchType::culture);
    });
    ShuttleModel& m = board.data().shuttle;
    buildAll(m);
    tasks().setPassengerToSeat(BranchType::science);
    tasks().setPassengerToSeat(BranchType::culture);
    EXPECT_EQ(m.prepareToLaunch.passenger, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(board.occupied(6, BranchType::science), 0);
    // With a full tank and the flight time over, the missing war passenger is the one thing that
    // holds the landing back.
    m.prepareToLaunch.fuel = m.prepareToLaunch.MaxFuel();
    m.flying.targetTime = 1;  // long over
    Item egg = Item::getRandomEgg(1);
    tasks().finishFly(egg);
    EXPECT_EQ(m.flyCount, 0) << "two seats are not a crew";
    tasks().setPassengerToSeat(BranchType::war);
    tasks().setPassengerToSeat(BranchType::war);  // no second war creature: nothing
    EXPECT_EQ(board.occupied(6, BranchType::war), 0);
    // Now the crew is complete and only the time is short: the flight ends ten seconds after the
    // test clock's present.
    m.flying.targetTime = static_cast<std::int64_t>(board.test.clock().unixSeconds()) + 10;
    tasks().finishFly(egg);
    EXPECT_EQ(m.flyCount, 0) << "still flying";
    m.flying.targetTime = 1;
    tasks().finishFly(egg);
    EXPECT_EQ(m.flyCount, 1);
    // A landing resets the flight time, the seats and the tank together, ready for the next
    // flight.
    EXPECT_EQ(m.flying.targetTime, 0);
    EXPECT_EQ(m.prepareToLaunch.passenger, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(m.prepareToLaunch.fuel, 0.0f);
    const auto& items = board.data().inventory.items;
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&egg](const Item& i) { return i.match(egg); }));
}

TEST(ShuttleTaskManagerTest, ClearingStartsOverInactiveUntilTheNextStart) {
    BoardWorld board(topLevel);
    // Gives the model some fuel first, so that the zeros below prove a reset.
    tasks().fuelAddAll(5);
    tasks().clearAllStage();
    const ShuttleModel& m = board.data().shuttle;
    EXPECT_FALSE(m.IsActive());
    EXPECT_EQ(m.fuel, (Fuel{0, 0, 0}));
    EXPECT_EQ(kind(m, 0), ShuttleSubstageEnum::none);
    // The level-42 creature is still there, so the same check that runs at the game's start
    // activates the programme again.
    GM::sendMail(MailEnum::GC_START);
    EXPECT_TRUE(board.data().shuttle.IsActive());
}

}  // namespace
