/*
 * Checks the combo bar, whose fill rises with taps and falls with each fixed step. When the fill
 * reaches tapsNeeded(), a fixed step pays the reward: it sets the double income timer of the world
 * on screen and puts the bar on cooldown. The bar then ignores taps until it has drained to zero,
 * and one more step resets it for the next round. Most tests write the fill directly and call
 * FixedUpdate themselves, so they control exactly which step fills, drains or resets the bar. The
 * others cover the panel's texts, the trimming on a world switch and the effect that flies to the
 * world's icon.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/audio_text/Localizator.h"
#include "game/board/ComboLine.h"
#include "game/board/GOU.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using BoardTest::PersistentData;
using Vellicor::Localizator;
using Vellicor::Observer::MailEnum;

// An unbound reference gives a text that no test expects, so the check fails with a readable
// message and nothing is dereferenced.
std::string textOf(const Engine::Ref<Engine::Text>& inText) {
    return inText ? inText->text() : "<unbound>";
}

// Asks for visibility through all parents: a text that is switched on inside a hidden panel does
// not count as shown.
bool shown(const Engine::Ref<Engine::Text>& inText) {
    return inText && inText->gameObject().activeInHierarchy();
}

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

// Ten taps would fill the bar if nothing drained. The steps in between take more than one tap's
// worth from eleven, so the bar is still short, and two more taps make up for the loss.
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
    // At this level the 30 s of X2_TIMER_BONUS become 150 s. Starting the timer at 500 tells the
    // possible rules apart: adding would give 650 and keeping the longer time 500, so only setting
    // gives 150.
    d.upgradesData.upgradeComboMult = 2;
    d.x2Data.eraTimers.assign(7, 0.0f);
    d.x2Data.eraTimers[0] = 500.0f;  // set, not extended
    const int bonusBefore = d.comboBonus;
    Listen mails(MailEnum::COMBO_CREATURE);
    combo().comboMaxTaps = 10;
    // One tap lifts this to 10.5, past the 10 needed, so the single step below pays.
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
    // If the tap had counted, the fill would be one higher; only the drain of the step may show.
    EXPECT_FLOAT_EQ(combo().comboEvosTapped, fill - ComboLine::DRAIN_ON_COOLDOWN);
    EXPECT_EQ(mails.mails().size(), 1u);
}

TEST_F(ComboFixture, TheComboUpgradeLowersTheTapsNeeded) {
    world.data().upgradesData.upgradeComboLine = 3;
    combo().comboMaxTaps = 5 * 2 + 10;
    // The upgrade lowers the result of tapsNeeded() from 20 to 17 while comboMaxTaps itself keeps
    // the world's 20.
    EXPECT_EQ(combo().tapsNeeded(), 17);
}

TEST_F(ComboFixture, ADrainedBarLeavesCooldown) {
    combo().comboEvosTapped = 0.01f;
    combo().isOnCooldown = true;
    // The first step takes the tiny rest and stops at zero, not below; the second finds the bar
    // empty and ends the cooldown.
    combo().FixedUpdate();
    combo().FixedUpdate();
    EXPECT_FALSE(combo().isOnCooldown);
    EXPECT_FLOAT_EQ(combo().comboEvosTapped, 0.0f);
}

// The bar's screen side, with the shipped English texts.
struct ComboPanelFixture : ComboFixture {
    ComboPanelFixture() {
        // The reward text is compared word for word, so the texts have to be loaded before a test
        // fills the bar.
        world.runtime().createObject("Localizator").AddComponent<Localizator>(&world.runtime().device());
        world.gc().X2_TIMER_BONUS = 30.0f;
        world.data().upgradesData.upgradeComboMult = 1;  // 90 s: one and a half minutes
        combo().comboMaxTaps = 10;
    }
    ComboLine& bar() { return combo(); }
};

TEST_F(ComboPanelFixture, ThePanelAppearsPastOneTapShowsTheFillAndResetsWhenDrained) {
    world.frames(2);
    EXPECT_FALSE(GOU::isActive(bar().comboPanel));
    tapSteps(1);  // 0.9: not yet
    EXPECT_FALSE(GOU::isActive(bar().comboPanel));
    tapSteps(1);  // 1.75 after one drain
    ASSERT_TRUE(GOU::isActive(bar().comboPanel));
    EXPECT_EQ(textOf(bar().comboText), "Tap creatures!");
    EXPECT_TRUE(shown(bar().comboText));
    EXPECT_TRUE(GOU::isActive(bar().comboCaptionText));
    EXPECT_EQ(textOf(bar().comboProgressText), "2/10");  // 1.75 rounded up
    EXPECT_NEAR(bar().progressImage->fillAmount(), 0.175f, 1e-4f);
    EXPECT_FALSE(GOU::isActive(bar().comboComplete));

    bar().comboEvosTapped = 11.5f;  // a step that overfills the bar shows it full, not "12/10"
    bar().FixedUpdate();
    EXPECT_EQ(textOf(bar().comboProgressText), "10/10");
    EXPECT_FLOAT_EQ(bar().progressImage->fillAmount(), 1.0f);
    EXPECT_FALSE(shown(bar().comboText));
    EXPECT_FALSE(GOU::isActive(bar().comboCaptionText));
    EXPECT_TRUE(GOU::isActive(bar().comboComplete));
    EXPECT_EQ(bar().comboCompleteAnimator->currentState(), "TextComboComplete_Show");
    EXPECT_EQ(bar().comboValueAnimator->currentState(), "TextComboValue_Show");
    EXPECT_TRUE(shown(bar().comboValueText));
    EXPECT_EQ(textOf(bar().comboValueText), "Double income for 1.5 min!");

    // Skips the long drain: this is less than one step takes away.
    bar().comboEvosTapped = 0.01f;
    bar().FixedUpdate();  // drains to zero
    bar().FixedUpdate();  // and resets
    EXPECT_FALSE(GOU::isActive(bar().comboPanel));
    EXPECT_FALSE(bar().isOnCooldown);
    // Checks the object's own flag and not shown(), because the panel around it is hidden now and
    // shown() would be false either way.
    EXPECT_TRUE(bar().comboText->gameObject().activeSelf());
    EXPECT_TRUE(bar().comboCaptionText->activeSelf());
    // The next round starts without the last one's reward texts.
    bar().comboEvosTapped = 3.0f;
    bar().FixedUpdate();
    EXPECT_TRUE(shown(bar().comboText));
    EXPECT_FALSE(GOU::isActive(bar().comboComplete));
    EXPECT_FALSE(shown(bar().comboValueText));
}

struct SwitchCase {
    int world;         // SwitchWorld's argument
    int comboLine;     // upgradeComboLine
    float fillBefore;  // comboEvosTapped before the switch
    int maxTaps;       // comboMaxTaps afterwards
    float fillAfter;   // comboEvosTapped afterwards
    int needed;        // tapsNeeded afterwards
};

// The expected maximum is 5 taps per world index plus 10, so 25 for world 3. A bar at or over the
// new need is cut to one tap below it, so that switching alone can't fill the bar and pay a
// reward.
TEST(ComboSwitch, AWorldSwitchSetsTheTapsAndTrimsAFullerBar) {
    const SwitchCase cases[] = {
        {3, 0, 30.0f, 25, 24.0f, 25},  // world 3: 25 taps; a fuller bar keeps one tap short
        {3, 0, 25.0f, 25, 24.0f, 25},  // exactly full is trimmed too
        {3, 0, 20.0f, 25, 20.0f, 25},  // a lower bar is kept
        {2, 3, 0.0f, 20, 0.0f, 17},    // world 2 with the combo upgrade 3
        {0, 0, 12.0f, 10, 9.0f, 10},   // back to the first world
    };
    for (const SwitchCase& c : cases) {
        BoardWorld world([&c](auto& d) { d.upgradesData.upgradeComboLine = c.comboLine; });
        ComboLine& combo = *world.gc()._uiIngame->uiCombo.get();
        // The first world is already on screen at the start, so the board has to leave it before a
        // switch back to it is a real one.
        if (c.world == 0) {
            world.gc().SwitchWorld(1);
            world.seconds(1.0f);
        }
        // Set after the detour above, so the switch under test is the first to see this fill.
        combo.comboEvosTapped = c.fillBefore;
        world.gc().SwitchWorld(c.world);
        EXPECT_EQ(combo.comboMaxTaps, c.maxTaps) << "world " << c.world;
        EXPECT_FLOAT_EQ(combo.comboEvosTapped, c.fillAfter) << "world " << c.world;
        EXPECT_EQ(combo.tapsNeeded(), c.needed) << "world " << c.world;
    }
}

TEST_F(ComboFixture, ASecondFullBarRestartsTheTimerOfTheWorld) {
    world.gc().X2_TIMER_BONUS = 60.0f;
    combo().comboMaxTaps = 10;
    combo().comboEvosTapped = 10.0f;
    combo().FixedUpdate();
    // A reference into the saved data: writing to it below changes the timer the game itself uses.
    auto& timers = world.data().x2Data.eraTimers;
    ASSERT_FLOAT_EQ(timers[0], 60.0f);
    world.seconds(1.0f);
    timers[0] = 20.0f;  // as if most of the x2 time had run
    combo().comboEvosTapped = 0.0f;
    combo().FixedUpdate();  // the bar resets
    ASSERT_FALSE(combo().isOnCooldown);
    combo().comboEvosTapped = 10.0f;
    combo().FixedUpdate();
    // Extending the 20 s left would give 80; a restart gives 60 again.
    EXPECT_FLOAT_EQ(timers[0], 60.0f);
}

TEST(ComboX2Fx, FliesACopyOfTheHudEffectToTheWorldsX2IconOnceASecondWorldIsUnlocked) {
    for (const int unlocked : {0, 1}) {
        BoardWorld world([unlocked](auto& d) { d.worldUnlocked = unlocked; });
        UIIngame& hud = *world.gc()._uiIngame.get();
        ComboLine& combo = *hud.uiCombo.get();
        Engine::Transform& container = hud.fxContainer->transform();
        // The original effect has the same name as its copies, so it is told apart by address and
        // left out of the count.
        const auto copies = [&container, &hud] {
            int n = 0;
            for (const Engine::Transform* child : container.children())
                if (child->gameObject().name() == "FX_GetX2" && &child->gameObject() != hud.fx_GetX2.get())
                    ++n;
            return n;
        };
        // Exactly full is enough, so the next step pays the reward that launches the effect.
        combo.comboEvosTapped = static_cast<float>(combo.tapsNeeded());
        combo.FixedUpdate();
        if (unlocked == 0) {
            EXPECT_EQ(copies(), 0);
            continue;
        }
        ASSERT_EQ(copies(), 1);
        Engine::GameObject* fx = nullptr;
        for (Engine::Transform* child : container.children())
            if (child->gameObject().name() == "FX_GetX2" && &child->gameObject() != hud.fx_GetX2.get())
                fx = &child->gameObject();
        // The handle turns false once the object is destroyed, which a raw pointer could not show;
        // the last checks rely on that.
        const Engine::Ref<Engine::GameObject> copy = fx->ref();
        EXPECT_FALSE(copy->activeSelf());  // it waits before it flies
        world.seconds(2.0f);
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->activeSelf());
        world.seconds(1.0f);
        EXPECT_FALSE(copy);  // arrived and gone
        EXPECT_TRUE(GOU::isActive(hud.uiWorldSelector->icoBoostX2[0]));
    }
}

}  // namespace
