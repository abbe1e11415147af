/*
 * Checks the shuttle window from both sides: tests change the shuttle model and read back texts,
 * prices and shown controls, or call the window's press handlers and read the model. The fixture
 * builds a seeded board and keeps references to the HUD, the window and the shuttle record of that
 * same game, so both sides share one state. A change made through the task manager or straight on
 * the record is followed by RefreshWidgets before the widgets are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "features/shuttle/ShuttleTaskManager.h"
#include "game/audio_text/Localizator.h"
#include "game/framework/GrandManager.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"
#include "ui/popups/UIMessageTutorialShuttle.h"
#include "ui/shuttle/UIShuttle.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::knowUpTo;
using BoardTest::put;
using UiReads::shown;
using UiReads::textOf;
using Vellicor::Localizator;

ShuttleTaskManager& tasks() {
    return Vellicor::Managers::GrandManager::ShuttleTaskManager();
}

// The programme started by a level-42 creature, its message closed, with gems to spend.
class ShuttleWindowUi : public ::testing::Test {
protected:
    // Must stay the first member: the references below are initialised in declaration order and
    // point into this board's game. The creature goes into world index 6, slot 0.
    BoardWorld board{[](auto& d) {
        knowUpTo(d, 42);
        put(d, 6, 0, 42, BranchType::war);
        d.gems = 500;
    }};
    UIIngame& hud = *board.gc()._uiIngame;
    UIShuttle& window = *hud.uiShuttle;
    ShuttleModel& shuttle = board.data().shuttle;

    void SetUp() override {
        hud.uiMessageTutorialShuttle->Hide();
        window.Show();
        board.frames(1);
    }

    // Stages count from 0 here and from 1 in the window's label, so index 2 reads as 3/7.
    ShuttleSubstageEnum kind(int stage) const {
        return shuttle.stages[static_cast<std::size_t>(stage)].substageType;
    }

    // Stages before `inStage` built and `inStage` under construction.
    void buildUpTo(int inStage) {
        // Clicks alone build a stage, with no fuel added. One click opens an untouched stage and
        // another completes it, hence the loop until the state reads completed.
        for (int i = 0; i < inStage; ++i)
            while (kind(i) != ShuttleSubstageEnum::completed)
                tasks().clickCurrentTask(i);
        // Completing a stage may already have opened the next one; one more click would then
        // complete it instead of leaving it under construction.
        if (kind(inStage) == ShuttleSubstageEnum::none) tasks().clickCurrentTask(inStage);
    }

    std::int64_t now() { return static_cast<std::int64_t>(std::trunc(board.test.clock().unixSeconds())); }
};

TEST_F(ShuttleWindowUi, HalfTheThirdStagesFuelPricesItsRestAtOneHundredFiftyGems) {
    buildUpTo(2);
    tasks().fuelAddAll(128);  // half of 3 x 256
    window.RefreshWidgets();
    // The price is the unfuelled share of the stage's whole price: 128 of 256 leaves half, so 150
    // of 300 gems.
    EXPECT_EQ(window._instantBuildCost, 150);
    EXPECT_EQ(textOf(window.buttonFinishInstantText), "150");
    EXPECT_EQ(textOf(window.buttonFinishText), "50%");
    EXPECT_EQ(textOf(window.stageLabelText), Localizator::GetLoc("shuttle_stage") + ": 3/7");
    EXPECT_EQ(textOf(window.branchProgressCurrent[1]), "128");
    EXPECT_EQ(textOf(window.branchProgressTarget[1]), "256");
    EXPECT_TRUE(shown(window.buttonFinishInstant));
}

TEST_F(ShuttleWindowUi, FullFuelHidesTheInstantFinishAndTheFinishButtonBuildsTheStage) {
    // No buildUpTo is needed: the seeded creature has already put stage index 0 under
    // construction, and 64 per branch fills it.
    tasks().fuelAddAll(64);
    window.RefreshWidgets();
    EXPECT_FALSE(shown(window.buttonFinishInstant));
    EXPECT_EQ(textOf(window.buttonFinishText),
              Localizator::GetLoc("shuttle_finish") + " " + Localizator::GetLoc("shuttle_stage"));
    EXPECT_EQ(textOf(window.stageStatusText),
              Localizator::GetLoc("shuttle_status") + " " + Localizator::GetLoc("shuttle_status_completed"));
    window.OnFinishStageClick();
    EXPECT_EQ(kind(0), ShuttleSubstageEnum::completed);
    EXPECT_EQ(kind(1), ShuttleSubstageEnum::construction) << "and opens the next one";
}

TEST_F(ShuttleWindowUi, TheInstantFinishPaysGemsAndFillsTheFuelOrOpensTheNoGemsPopup) {
    tasks().fuelAddAll(32);  // half: 50 gems
    window.RefreshWidgets();
    ASSERT_EQ(window._instantBuildCost, 50);
    // One gem short of the price, so the press must be refused without taking gems or adding fuel.
    board.data().gems = 49;
    window.OnFinishInstantPressed();
    EXPECT_TRUE(hud.uiMessageNoGems->IsActive());
    EXPECT_EQ(shuttle.fuel[0], 32.0f);
    EXPECT_EQ(board.data().GemsTotal(), 49);
    hud.uiMessageNoGems->Hide();
    board.data().gems = 60;
    window.OnFinishInstantPressed();
    EXPECT_EQ(board.data().GemsTotal(), 10);
    // The task counts the three branches together: 3 x 64 = 192. The button check that follows has
    // no RefreshWidgets before it, so the press itself has to update the window.
    EXPECT_EQ(shuttle.getActiveTask(0)->task.currentCount, 192.0f);
    EXPECT_FALSE(shown(window.buttonFinishInstant));
}

TEST_F(ShuttleWindowUi, WithTwoStagesUnderConstructionThePriceAndLabelFollowTheStageBeingFilled) {
    buildUpTo(1);
    tasks().clickCurrentTask(2);  // stage 3 opened early: two stages under construction
    // Both stages must be open here, or the choice between their prices would go untested.
    ASSERT_EQ(kind(1), ShuttleSubstageEnum::construction);
    ASSERT_EQ(kind(2), ShuttleSubstageEnum::construction);
    window.RefreshWidgets();
    // Stage 2's fuel is being filled (384 in all): its whole price, not stage 3's.
    EXPECT_EQ(window._instantBuildCost, 200);
    EXPECT_EQ(textOf(window.stageLabelText), Localizator::GetLoc("shuttle_stage") + ": 2/7");
    EXPECT_EQ(textOf(window.branchProgressTarget[0]), "128");
}

TEST_F(ShuttleWindowUi, AFullCrewAndTankMakeTheLaunchReady) {
    buildUpTo(ShuttleModel::MAX_STAGES - 1);
    // The last stage is under construction by now, so a single click completes it and with it the
    // whole shuttle.
    tasks().clickCurrentTask(ShuttleModel::MAX_STAGES - 1);
    ASSERT_TRUE(shuttle.completed());
    window.RefreshWidgets();
    EXPECT_FALSE(window.launchButton->interactable());
    EXPECT_EQ(textOf(window.stageLabelText), Localizator::GetLoc("shuttle_status_none"));
    EXPECT_TRUE(shown(window.completedFrame));
    EXPECT_FALSE(shown(window.progressFrame));
    // With the tank full and two seats taken, the third seat is the one thing left that can keep
    // the launch disabled.
    shuttle.prepareToLaunch.passenger = {true, true, false};
    shuttle.prepareToLaunch.fuel = 100.0f;
    window.RefreshWidgets();
    EXPECT_FALSE(window.launchButton->interactable()) << "the war seat is empty";
    tasks().setPassengerToSeat(BranchType::war);
    window.RefreshWidgets();
    EXPECT_TRUE(window.launchButton->interactable());
    EXPECT_EQ(textOf(window.stageLabelText), Localizator::GetLoc("shuttle_status_ready"));
    EXPECT_EQ(textOf(window.progressFuelText), "100%");
}

TEST_F(ShuttleWindowUi, AGemWarpCostsTheShareOfTheFlightLeftAndTheFreeOneOnlyOnTheFirstFlight) {
    buildUpTo(ShuttleModel::MAX_STAGES - 1);
    tasks().clickCurrentTask(ShuttleModel::MAX_STAGES - 1);
    shuttle.prepareToLaunch.cheatCompleted();
    // Setting the arrival time puts the shuttle in flight without the launch button. If 2880 s are
    // the last tenth, the whole flight takes 28800 s.
    shuttle.flying.targetTime = now() + 2880;  // 90 % flown
    window.RefreshWidgets();
    board.frames(1);
    // The full price is scaled by the share left and rounded up, so a full price of 25 would cost
    // 3 gems, not 2.
    EXPECT_EQ(window._warpGemsCost, static_cast<int>(std::ceil(0.1 * window.warpGemsCost)));
    EXPECT_TRUE(shown(window.warpFreeButton));
    shuttle.flyCount = 1;
    window.RefreshWidgets();
    EXPECT_FALSE(shown(window.warpFreeButton));
    // Both values are read before the first press, since the flight moves on and the price with
    // it.
    const int gems = board.data().GemsTotal();
    const int price = window._warpGemsCost;
    window.OnWarpGemsPressed();
    window.OnWarpGemsPressed();  // while the first one moves: ignored, not charged
    EXPECT_EQ(board.data().GemsTotal(), gems - price);
    board.seconds(1.2f);
    EXPECT_TRUE(shuttle.flying.isFinished()) << "a warp longer than the time left lands the shuttle";
    EXPECT_TRUE(shown(window.flightCompletePanel));
}

}  // namespace
