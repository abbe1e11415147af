/*
 * Checks what the x2 timer, the x2 window and the world reset window show for a given save. Each
 * test hands its save values to the BoardWorld constructor, reaches the window through the game
 * controller's HUD and steps frames or seconds before it reads the widgets. The expected texts are
 * built with the same localisation keys as the windows use, so they hold in whichever language is
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/audio_text/Localizator.h"
#include "game/board/GameController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/boosts/UIBoostX2.h"
#include "ui/boosts/UIResetWorld.h"
#include "ui/boosts/UIX2Window.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardTest::BoardWorld;
using UiReads::shown;
using UiReads::textOf;
using Vellicor::Localizator;

TEST(BoostX2, AVipRecordHoldsAFullTimerThatNeverRunsDown) {
    BoardWorld world([](auto& d) {
        d.vip = true;
        d.boostX2Cooldown = 10.0f;
    });
    // A running timer would fall from 10 to 7 seconds here. Instead it is lifted to the full eight
    // hours and held there.
    world.seconds(3.0f);
    EXPECT_FLOAT_EQ(world.data().boostX2Cooldown, UIBoostX2::VIP_SECONDS);
    const UIBoostX2* clock = world.gc()._uiIngame->gameObject().GetComponent<UIBoostX2>();
    ASSERT_NE(clock, nullptr);
    EXPECT_FLOAT_EQ(clock->timerImg->fillAmount(), 1.0f);
    EXPECT_EQ(textOf(clock->timerText), "8:00:00");
}

TEST(X2Window, ARewardPastEightHoursShowsAFullBarAndClosesBothButtons) {
    // 86400 seconds are 24 hours, three times the full bar, so the fill has to stop at 1.
    BoardWorld world([](auto& d) { d.boostX2Cooldown = 86400.0f; });
    UIX2Window& x2 = *world.gc()._uiIngame->uIX2Window;
    x2.Show();
    world.frames(2);
    EXPECT_FLOAT_EQ(x2.progressImage->fillAmount(), 1.0f);
    EXPECT_FALSE(x2.watchButton->interactable());
    EXPECT_FALSE(x2.gemsButton->interactable());
}

TEST(ResetWorld, ShowsTheBonusOfTheActiveGoldDNAAndThePerCentOfEach) {
    BoardWorld world([](auto& d) {
        d.goldDNA = 2;
        d.goldDNAActive = 5;
        d.worldResets = 3;
        d.upgradesData.upgradeDNABonus = 2;
    });
    UIResetWorld& reset = *world.gc()._uiIngame->uiResetWorld;
    reset.Show();
    world.frames(1);
    // Five active at this rate give 5 x perDNA per cent. The 2 not yet active are shown but must
    // not enter the bonus.
    const int perDNA = world.gc().GOLD_DNA_MULTIPLIER + 2;
    EXPECT_EQ(textOf(reset.goldDNAIncomeBonusText),
              Localizator::GetLocFormat("reset_world_income_bonus", {std::to_string(5 * perDNA)}));
    EXPECT_EQ(textOf(reset.goldDNAIncomeInfoText),
              Localizator::GetLocFormat("reset_world_income_info", {std::to_string(perDNA)}));
    EXPECT_EQ(textOf(reset.goldDNAText), "2");
    EXPECT_EQ(textOf(reset.goldDNAActiveText), "5");
    EXPECT_TRUE(reset.resetButton->interactable());
    EXPECT_FALSE(shown(reset.confirmPanel));
    reset.ShowConfirmation();
    EXPECT_TRUE(shown(reset.confirmPanel));
    reset.Hide();
    reset.Show();  // every opening starts without the question
    // Read without a frame in between, so Show itself has to hide the question.
    EXPECT_FALSE(shown(reset.confirmPanel));
}

}  // namespace
