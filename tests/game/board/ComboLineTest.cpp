#include <gtest/gtest.h>

#include "game/board/ComboLine.h"
#include "tests/game/board/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using BoardTest::PersistentData;
using Vellicor::Observer::MailEnum;

struct ComboFixture : ::testing::Test {
    BoardWorld world{[](auto& d) { BoardTest::put(d, 0, 0, 1); }};
    ComboLine& combo() { return *world.gc()._uiIngame->uiCombo.get(); }
    CreatureMover& tapped() { return *world.at(0, 0); }
    // Taps the creature and runs one fixed step after each tap.
    void tapSteps(int inTaps) {
        for (int i = 0; i < inTaps; ++i) {
            combo().addTap(tapped());
            combo().FixedUpdate();
        }
    }
};

TEST_F(ComboFixture, WorldZeroNeedsMoreThanElevenTapsWithTheDrain) {
    world.gc().X2_TIMER_BONUS = 30.0f;
    combo().comboMaxTaps = 10;
    combo().comboEvosTapped = 0.0f;
    tapSteps(11);
    EXPECT_FALSE(combo().isOnCooldown);
    tapSteps(2);
    EXPECT_TRUE(combo().isOnCooldown);
}

TEST_F(ComboFixture, AFullBarSetsTheEraTimerOfTheWorldOnScreenAndMailsTheTappedCreature) {
    PersistentData& d = world.data();
    world.gc().X2_TIMER_BONUS = 30.0f;
    d.upgradesData.upgradeComboMult = 2;
    d.x2Data.eraTimers.assign(7, 0.0f);
    d.x2Data.eraTimers[0] = 500.0f;  // set, not extended
    const int bonusBefore = d.comboBonus;
    Listen mails(MailEnum::COMBO_CREATURE);
    combo().comboMaxTaps = 10;
    combo().comboEvosTapped = 9.5f;
    combo().addTap(tapped());
    combo().FixedUpdate();
    EXPECT_FLOAT_EQ(d.x2Data.eraTimers[0], 150.0f);
    EXPECT_EQ(d.comboBonus, bonusBefore + 1);
    ASSERT_EQ(mails.mails().size(), 1u);
    // On cooldown: taps do not fill it and a second step pays nothing.
    const float fill = combo().comboEvosTapped;
    combo().addTap(tapped());
    combo().FixedUpdate();
    EXPECT_FLOAT_EQ(combo().comboEvosTapped, fill - ComboLine::DRAIN_ON_COOLDOWN);
    EXPECT_EQ(mails.mails().size(), 1u);
}

TEST_F(ComboFixture, TheComboUpgradeLowersTheTapsNeeded) {
    world.data().upgradesData.upgradeComboLine = 3;
    combo().comboMaxTaps = 5 * 2 + 10;
    EXPECT_EQ(combo().tapsNeeded(), 17);
}

TEST_F(ComboFixture, ADrainedBarLeavesCooldown) {
    combo().comboEvosTapped = 0.01f;
    combo().isOnCooldown = true;
    combo().FixedUpdate();
    combo().FixedUpdate();
    EXPECT_FALSE(combo().isOnCooldown);
    EXPECT_FLOAT_EQ(combo().comboEvosTapped, 0.0f);
}

}  // namespace
