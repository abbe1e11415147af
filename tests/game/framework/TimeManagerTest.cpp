/*
 * Covers three small helpers: a repeating timer fed with explicit steps, a countdown that reads
 * engine time, and a pair of data and callback.
 */
#include "game/framework/TimeManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/framework/CallbackWithData.h"
#include "game/framework/DeltaTimeModel.h"
#include "tests/support/TestRuntime.h"

namespace {

using Vellicor::Managers::TimeManager;
using Vellicor::Models::CallbackWithData;
using Vellicor::Models::DeltaTimeModel;

// The total must exceed 60, so with steps of 1 the call comes at step 61, not 60. The count then
// restarts from 0, which puts the next call at 122.
TEST(TimeManagerTest, CallsBackOnTheStepThatPassesTheCooldownAndStartsOver) {
    std::vector<int> calledAt;
    int step = 0;
    TimeManager timer(60.0f, [&] { calledAt.push_back(step); });
    for (step = 1; step <= 122; ++step)
        timer.tick(1.0f);
    EXPECT_EQ(calledAt, (std::vector<int>{61, 122}));
    EXPECT_FLOAT_EQ(timer.currentCooldown, 0.0f);
}

TEST(TimeManagerTest, ReachingTheCooldownExactlyIsNotEnough) {
    int calls = 0;
    TimeManager timer(2.0f, [&] { ++calls; });
    timer.tick(2.0f);
    EXPECT_EQ(calls, 0);
    timer.tick(0.25f);
    EXPECT_EQ(calls, 1);
    timer.tick(5.0f);  // one call however far past
    EXPECT_EQ(calls, 2);
}

// The six frames before construction must not count. Each batch of 15 frames then takes off 0.25,
// so two of them use up the 0.5.
TEST(DeltaTimeModelTest, CountsDownEngineTimeFromTheFirstUpdate) {
    TestSupport::TestRuntime engine;
    engine.frames(6);
    DeltaTimeModel countdown(0.5f);
    countdown.update();  // starts the clock only
    EXPECT_FLOAT_EQ(countdown.time, 0.5f);
    engine.frames(15);
    countdown.update();
    EXPECT_NEAR(countdown.time, 0.25f, 1e-4f);
    EXPECT_FALSE(countdown.isDone());
    engine.frames(15);
    countdown.update();
    EXPECT_TRUE(countdown.isDone());
}

TEST(CallbackWithDataTest, CarriesDataAndItsFollowUp) {
    int ran = 0;
    const CallbackWithData<int> pair(7, [&] { ++ran; });
    pair.callback();
    EXPECT_EQ(pair.data, 7);
    EXPECT_EQ(ran, 1);
}

}  // namespace
