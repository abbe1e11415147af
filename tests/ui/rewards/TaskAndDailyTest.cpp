/*
 * Checks two reward features of the board game: the rotating task and the daily calendar. The task
 * tests first call the static functions of UITask on a bare record, then press the reward button's
 * handler in a running BoardWorld and read the result back from the saved data. The calendar tests
 * write a streak into the live record, open the window and look at single day cells. A world needs
 * a couple of frames after it is built before its widgets are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/calendar/DailyRewardController.h"
#include "game/board/GameController.h"
#include "game/save/TaskStruct.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/UIDailyReward.h"
#include "ui/rewards/UIDailyRewardWidget.h"
#include "ui/rewards/UITask.h"

namespace {

using BoardTest::BoardWorld;
using UiReads::shown;
using UiReads::textOf;
using Vellicor::Models::TaskStruct;

// ---- the task kinds ----

struct SetUpCase {
    const char* name;
    int kind;
    int level;
    float coinsPS;
    float reward;
    bool gems;
    int target;  // the kind's own target
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// SetUpCase; failures then print the case's name.
void PrintTo(const SetUpCase& c, std::ostream* out) {
    *out << c.name;
}

// Picks the one target field that belongs to the record's kind, so a single parameterised test can
// compare them all as int. The casts cut off fractions. Kind 6 has no case of its own and lands in
// the default branch.
int targetOf(const TaskStruct& t) {
    switch (t.currentTask) {
        case 1:
            return t.evosToTap;
        case 2:
            return static_cast<int>(t.coinsPSnew);
        case 3:
            return static_cast<int>(t.evosToMerge);
        case 4:
            return static_cast<int>(t.coinsToSpend);
        case 5:
            return t.eggsToAwake;
        default:
            return t.evosToFuse;
    }
}

class TaskSetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(TaskSetUp, SetsTheTargetAndRewardOfItsKind) {
    const SetUpCase& c = GetParam();
    TaskStruct t;
    // Stale progress and a set flag go in first; with a fresh record the last two checks would
    // pass even if SetUp cleared nothing.
    t.evosTapped = 99;
    t.isTaskComplete = true;
    UITask::SetUp(t, c.kind, c.level, c.coinsPS);
    EXPECT_EQ(t.currentTask, c.kind);
    EXPECT_FLOAT_EQ(t.taskReward, c.reward);
    EXPECT_EQ(t.isRewardGem, c.gems);
    EXPECT_EQ(targetOf(t), c.target);
    EXPECT_EQ(t.evosTapped, 0);
    EXPECT_FALSE(t.isTaskComplete);
}

// The targets fit simple products of the inputs: at level 12, 120 taps are 10 per level and 36
// eggs are 3 per level, while 6000 coins to spend are 600 times an income of 10.
INSTANTIATE_TEST_SUITE_P(Kinds, TaskSetUp,
                         ::testing::Values(SetUpCase{"Tap", 1, 12, 10, 1000, false, 120},
                                           SetUpCase{"Income", 2, 12, 101, 3, true, 151},
                                           SetUpCase{"Merge", 3, 12, 10, 1000, false, 60},
                                           SetUpCase{"Spend", 4, 12, 10, 1, true, 6000},
                                           SetUpCase{"Hatch", 5, 12, 10, 500, false, 36},
                                           SetUpCase{"Fuse", 6, 12, 10, 3, true, 10}),
                         [](const auto& inInfo) { return std::string(inInfo.param.name); });

TEST(Task, FuseNamesTheCreatureBelowItsLevel) {
    TaskStruct t;
    UITask::SetUp(t, 6, 12, 10);
    // At highest level 12 the creature to fuse is of level 8, four below.
    EXPECT_EQ(t.evosToFuseLevel, 8);
}

TEST(Task, ProgressIsGuardedAtItsLimits) {
    TaskStruct t;
    // A zero income must not turn into a division by zero: progress reads 0, although the target
    // already counts as met.
    UITask::SetUp(t, 2, 4, 0);  // no income: the target is the start
    EXPECT_FLOAT_EQ(UITask::Progress(t, 0), 0.0f);
    EXPECT_TRUE(UITask::IsMet(t, 0));
    UITask::SetUp(t, 1, 4, 10);
    // 500 taps lie beyond the target, and the progress stops at 1 so that it stays a valid
    // fraction.
    t.evosTapped = 500;
    EXPECT_FLOAT_EQ(UITask::Progress(t, 10), 1.0f);
    t.currentTask = 0;  // a record with no kind
    EXPECT_FLOAT_EQ(UITask::Progress(t, 10), 0.0f);
    EXPECT_FALSE(UITask::IsMet(t, 10));
}

UITask& taskWidget(BoardWorld& world) {
    Engine::Transform* at = world.gc()._uiIngame->transform().Find("Task");
    EXPECT_NE(at, nullptr);
    return *at->gameObject().GetComponent<UITask>();
}

TEST(Task, ACollectedRewardIsClearedBeforeItIsPaidAndTheNextKindBegins) {
    // The seed is a finished task of kind 6, the last one, so collecting it also shows the wrap
    // back to kind 1.
    BoardWorld world([](auto& d) {
        d.evoMaxLevel = 12;
        d.gems = 0;
        d.taskData.currentTask = 6;
        d.taskData.isTaskComplete = true;
        d.taskData.isRewardGem = true;
        d.taskData.taskReward = 3;
    });
    world.frames(2);
    UITask& task = taskWidget(world);
    EXPECT_TRUE(shown(task.completeImage));
    task.GetReward();
    EXPECT_EQ(world.data().gems, 3);
    EXPECT_EQ(world.data().taskData.currentTask, 1);
    EXPECT_EQ(world.data().taskData.evosToTap, 120);
    EXPECT_FALSE(world.data().taskData.isTaskComplete);
    // The first press has replaced the task with an unfinished one, so this press pays nothing and
    // the gems stay at 3 instead of 6.
    task.GetReward();  // a second press before anything is done
    EXPECT_EQ(world.data().gems, 3);
}

TEST(Task, AtTheFirstLevelsTheRewardIsPaidOnceAndTheTaskStays) {
    BoardWorld world([](auto& d) {
        d.evoMaxLevel = 2;
        d.gems = 0;
        d.taskData.currentTask = 2;
        d.taskData.isTaskComplete = true;
        d.taskData.isRewardGem = true;
        d.taskData.taskReward = 4;
    });
    world.frames(2);
    UITask& task = taskWidget(world);
    // At highest level 2 no new task replaces the old one. Only the reward set to zero keeps the
    // second press from paying again, which would give 8 gems.
    task.GetReward();
    task.GetReward();
    EXPECT_EQ(world.data().gems, 4);
    EXPECT_EQ(world.data().taskData.currentTask, 2);
    EXPECT_FLOAT_EQ(world.data().taskData.taskReward, 0.0f);
}

TEST(Task, AReachedTargetIsMarkedWhenTheSceneStarts) {
    BoardWorld world([](auto& d) {
        d.evoMaxLevel = 6;
        d.taskData.currentTask = 5;
        // Progress equals target, but the complete flag is left alone in the seed; the start of
        // the scene has to set it.
        d.taskData.eggsToAwake = 18;
        d.taskData.eggsAwakened = 18;
    });
    world.frames(2);
    UITask& task = taskWidget(world);
    EXPECT_TRUE(world.data().taskData.isTaskComplete);
    EXPECT_TRUE(shown(task.completeImage));
    EXPECT_EQ(textOf(task.progressText), "18/18");
}

// ---- the daily calendar ----

UIDailyRewardWidget& cell(UIDailyReward& inWindow, int inDay) {
    // The argument true includes inactive cells, so a day can be found whether or not it is
    // showing.
    for (UIDailyRewardWidget* c :
         inWindow.rewardsContainer->GetComponentsInChildren<UIDailyRewardWidget>(true))
        if (c->day == inDay) return *c;
    // ADD_FAILURE records the failure without leaving the function, so a reference still has to be
    // returned; the first cell stands in.
    ADD_FAILURE() << "no day " << inDay;
    return *inWindow.rewardsContainer->GetComponentInChildren<UIDailyRewardWidget>(true);
}

TEST(DailyCalendar, ALongStreakShowsTheLastDayAsToday) {
    BoardWorld world;
    world.frames(2);
    // A streak of 20 runs past day 14, so the window has to hold at 14 as today, with 13 ticked
    // off. The saved streak has the same value, hence nothing to restore.
    world.data().dailyReward.rewardsInRow = 20;
    world.data().dailyReward.rewardsInRowSaved = 20;
    UIDailyReward& daily = *world.gc()._uiIngame->uiDailyReward;
    daily.Show();
    world.frames(2);
    EXPECT_TRUE(shown(cell(daily, 14).frame_ac));
    EXPECT_TRUE(shown(cell(daily, 13).checkMark));
    EXPECT_FALSE(shown(daily.buttonWatchAD));
    EXPECT_EQ(daily.currentReward.rewardType, UIDailyReward::DailyRewardType::gems);
    EXPECT_FLOAT_EQ(daily.currentReward.rewardValue, 50.0f);
}

TEST(DailyCalendar, ABrokenStreakOffersItsRestoreAndMarksTheDayItGivesBack) {
    BoardWorld world;
    world.frames(2);
    // The current streak is 0 while the saved one is 7; this difference makes the window offer the
    // restore. Day 0 becomes today and day 7 alone gets the break frame, as the check on day 6
    // confirms.
    world.data().dailyReward.rewardsInRow = 0;
    world.data().dailyReward.rewardsInRowSaved = 7;
    UIDailyReward& daily = *world.gc()._uiIngame->uiDailyReward;
    daily.Show();
    world.frames(2);
    EXPECT_TRUE(shown(daily.buttonWatchAD));
    EXPECT_TRUE(shown(daily.breakText));
    EXPECT_TRUE(shown(cell(daily, 0).frame_ac));
    EXPECT_TRUE(shown(cell(daily, 7).frame_br));
    EXPECT_EQ(cell(daily, 7).dayText->color(), cell(daily, 7).colorBreak);
    EXPECT_FALSE(shown(cell(daily, 6).frame_br));
}

TEST(DailyCalendar, ACoinDayPaysTenMinutesOfIncomePerValue) {
    const RewardModel r =
        UIDailyReward::rewardOf(UIDailyReward::table()[1], 120.0f, 9, UIDailyReward::COIN_SECONDS);
    // An income of 120 per second over 600 seconds gives 72000.
    EXPECT_EQ(r.type, RewardType::coins);
    EXPECT_FLOAT_EQ(r.value, 72000.0f);
    const RewardModel creature =
        UIDailyReward::rewardOf(UIDailyReward::table()[3], 120.0f, 9, UIDailyReward::COIN_SECONDS);
    EXPECT_EQ(creature.type, RewardType::creature);
    // For a creature day the level comes from the third argument, and the income plays no part in
    // it.
    EXPECT_EQ(creature.level, 9);
    // The value 42 is cast to a reward type that has no reward; the result is the type none.
    const RewardModel none =
        UIDailyReward::rewardOf({static_cast<UIDailyReward::DailyRewardType>(42), 1}, 1, 1, 1);
    EXPECT_EQ(none.type, RewardType::none);
}

}  // namespace
