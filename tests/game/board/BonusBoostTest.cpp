/*
 * Checks the life of a board bonus: a press on its pickup starts a cooldown, the HUD widget counts
 * it down, and at zero a pickup that left the board is back. Gems can cut that wait short through
 * a popup. Pickup and widget are two objects that refer to each other, so the tests act on one and
 * read the result from the other. The SpeedUp fixture calls the handlers directly, because its
 * prices depend on an exact time left. Worlds are not shared between tests, so no cooldown or gem
 * count carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/BoostEntity.h"
#include "game/board/GOU.h"
#include "platform/core/Runtime.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/boosts/UIBonusBoost.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/popups/UIMessageNoGems.h"
#include "ui/popups/UIMessageNoRoom.h"
#include "ui/popups/UIMessageSpeedUp.h"
#include "ui/popups/UIMessageSpeedUpVideo.h"

namespace {

using BoardTest::BoardWorld;

struct Bonus {
    BoostEntity* pickup;
    UIBonusBoost* widget;
};

// Looks the pickup up by its path in the first world and reaches the widget through it. Either
// pointer is null when its object is not found, so callers assert on them before use. The world
// owns both objects, and the result must not outlive it.
Bonus bonusOf(BoardWorld& inWorld, const std::string& inKind) {
    Engine::GameObject* object = inWorld.runtime().find("Board/science/World_0/Bonus" + inKind);
    BoostEntity* pickup = object ? object->GetComponent<BoostEntity>() : nullptr;
    return {pickup, pickup ? pickup->uiBonusController.get() : nullptr};
}

Engine::Vector2 where(const BoostEntity& inPickup) {
    return inPickup.transform().position().xy();
}

// The other pickups moved away from this one, so a press at it is for it alone.
void alone(BoardWorld& inWorld, const std::string& inKind) {
    // For "Gem" the chosen pickup goes to (1.2, 1.5), while Coin and Evo stack up on the other
    // side at (-1.2, -2.0) and (-1.2, -0.5). Only the unchosen ones advance y, so they don't cover
    // each other either.
    float y = -2.0f;
    for (const char* other : {"Coin", "Gem", "Evo"}) {
        BoostEntity* pickup = bonusOf(inWorld, other).pickup;
        if (!pickup) continue;
        const bool chosen = inKind == other;
        pickup->transform().setPosition({chosen ? 1.2f : -1.2f, chosen ? 1.5f : y, 0.0f});
        y += chosen ? 0.0f : 1.5f;
    }
}

// The position is read once, before the press, so that the release lands on the same point even if
// the press moves or hides the pickup.
void pressAndRelease(BoardWorld& inWorld, const BoostEntity& inPickup) {
    const Engine::Vector2 at = where(inPickup);
    inWorld.press(at);
    inWorld.release(at);
}

// The bonuses come with the bottom bar, which the fourth level brings.
void withBottomBar(BoardTest::PersistentData& inData) {
    BoardTest::knowUpTo(inData, 4);
}

struct KindCase {
    const char* kind;
    bool staysOnBoard;
};

constexpr KindCase kKinds[] = {{"Coin", false}, {"Gem", false}, {"Evo", true}};

TEST(BonusPickup, APressRestartsTheCooldownAndTheKindSaysWhetherThePickupStays) {
    for (const KindCase& c : kKinds) {
        BoardWorld world(withBottomBar);
        const Bonus bonus = bonusOf(world, c.kind);
        ASSERT_TRUE(bonus.pickup && bonus.widget) << c.kind;
        EXPECT_TRUE(bonus.pickup->gameObject().activeSelf()) << c.kind << ": ready at the start";
        EXPECT_TRUE(bonus.pickup->worldBounds->bounds().Contains(bonus.pickup->transform().position()));
        alone(world, c.kind);
        pressAndRelease(world, *bonus.pickup);
        EXPECT_EQ(bonus.pickup->gameObject().activeSelf(), c.staysOnBoard) << c.kind;
        // The margin of 0.1 s leaves room for time that passes while the press is handled.
        EXPECT_GT(bonus.widget->timeLeft, bonus.widget->CooldownTime - 0.1f) << c.kind;
    }
}

TEST(BonusPickup, IsIgnoredWhileAWindowIsOpen) {
    for (const KindCase& c : kKinds) {
        BoardWorld world(withBottomBar);
        const Bonus bonus = bonusOf(world, c.kind);
        ASSERT_TRUE(bonus.pickup && bonus.widget);
        alone(world, c.kind);
        world.gc()._uiIngame->uiMessageNoRoom->Show();
        // Makes sure the window really counts as open; otherwise the ignored press below would
        // prove nothing.
        ASSERT_GT(world.gc().isGui, 0);
        pressAndRelease(world, *bonus.pickup);
        EXPECT_TRUE(bonus.pickup->gameObject().activeSelf()) << c.kind;
        EXPECT_FLOAT_EQ(bonus.widget->timeLeft, 0.0f) << c.kind;
        world.gc()._uiIngame->uiMessageNoRoom->Hide();
        // The same press at the same place now works, which shows that the window blocked the
        // first one and that it did not simply miss.
        pressAndRelease(world, *bonus.pickup);
        EXPECT_GT(bonus.widget->timeLeft, 0.0f) << c.kind << ": counts once the window is closed";
    }
}

TEST(BonusCooldown, RunsOncePerFrameShowsTheTimeLeftAndBringsThePickupBackInItsArea) {
    BoardWorld world([](auto& d) {
        withBottomBar(d);
        d.worldUnlocked = 1;
    });
    const Bonus bonus = bonusOf(world, "Coin");
    ASSERT_TRUE(bonus.pickup && bonus.widget);
    // A length over two minutes exercises both halves of the timer text: 125.5 s left reads as 2
    // minutes and 5 seconds, with the half second dropped. The fill is the part already waited,
    // 4.5 / 130, or about 0.035.
    bonus.widget->CooldownTime = 130.0f;
    alone(world, "Coin");
    pressAndRelease(world, *bonus.pickup);
    ASSERT_FALSE(bonus.pickup->gameObject().activeSelf());
    world.seconds(4.5f);  // 125.5 s left
    EXPECT_NEAR(bonus.widget->timeLeft, 125.5f, 0.1f);
    EXPECT_EQ(bonus.widget->timerText->text(), "02:05");
    EXPECT_NEAR(bonus.widget->timerImg->fillAmount(), (130.0f - 125.5f) / 130.0f, 1e-3f);
    EXPECT_FALSE(bonus.pickup->gameObject().activeSelf());

    // Back in the first world's area, and the first world's button tells it when another is on screen.
    world.gc().SwitchWorld(1);
    bonus.widget->timeLeft = 0.5f;  // the rest of the wait
    world.seconds(1.0f);
    // One second passes with half a second left, so the count has to stop at zero and not run on
    // to -0.5.
    EXPECT_FLOAT_EQ(bonus.widget->timeLeft, 0.0f);
    EXPECT_EQ(bonus.widget->timerText->text(), "00:00");
    EXPECT_FLOAT_EQ(bonus.widget->timerImg->fillAmount(), 1.0f);
    ASSERT_TRUE(bonus.pickup->gameObject().activeSelf());
    EXPECT_TRUE(bonus.pickup->worldBounds->bounds().Contains(bonus.pickup->transform().position()));
    EXPECT_TRUE(world.gc()._uiIngame->uiWorldSelector->IsNewWorldIconShown(0));
}

TEST(BonusCooldown, ACooldownOfNoLengthShowsAFullTimer) {
    BoardWorld world(withBottomBar);
    const Bonus bonus = bonusOf(world, "Gem");
    ASSERT_TRUE(bonus.widget);
    // With the fill worked out as (length - left) / length, as in the test above, this would be 0
    // / 0. A wait of no length has to count as finished: full timer, pickup on the board.
    bonus.widget->CooldownTime = 0.0f;
    bonus.widget->OnBonusUse();
    world.frames(2);
    EXPECT_FLOAT_EQ(bonus.widget->timerImg->fillAmount(), 1.0f);
    EXPECT_TRUE(bonus.pickup->gameObject().activeSelf());
}

// The members are initialised in the order they are declared, and `bonus` is looked up in `world`,
// so `world` has to stay first. With 10 gems and none purchased, the expected totals can be worked
// out from the 10 alone.
struct SpeedUp : ::testing::Test {
    BoardWorld world{[](auto& d) {
        withBottomBar(d);
        d.gems = 10;
        d.gemsPurchased = 0;
    }};
    Bonus bonus = bonusOf(world, "Gem");
    UIIngame& hud() { return *world.gc()._uiIngame.get(); }
    UIMessageSpeedUp& popup() { return *hud().uiMessageSpeedUp.get(); }
    // The pickup used, with `inLeft` seconds of cooldown left.
    void usedWith(float inLeft) {
        bonus.pickup->OnMouseDown();  // the pickups may lie on each other; the press is tested above
        // Set after the press, because using the pickup restarts the cooldown and would overwrite
        // this value.
        bonus.widget->timeLeft = inLeft;
    }
};

TEST_F(SpeedUp, CostsOneGemPerStartedTwoMinutes) {
    // The price is the time left divided by 120 s, rounded up: 121 s already starts a second
    // block, exactly 120 s is still one, and 900 s is 7.5 blocks and so costs 8.
    const std::pair<float, int> cases[] = {{121.0f, 2}, {120.0f, 1}, {0.5f, 1}, {900.0f, 8}};
    for (const auto& [left, gems] : cases) {
        usedWith(left);
        bonus.widget->OnClick();
        ASSERT_TRUE(popup().IsActive()) << left;
        EXPECT_EQ(popup().speedUpPrice, gems) << left;
        EXPECT_EQ(popup().priceText->text(), std::to_string(gems)) << left;
        popup().Hide();
        // Called on the widget and not through the popup's buy button, which spends gems: the four
        // prices add up to 12, more than the 10 the player has.
        bonus.widget->SpeedUpBonus();
    }
}

TEST_F(SpeedUp, IsOfferedOnlyWhileThePickupIsAway) {
    // The precondition of the first half: with the pickup on the board there is no wait to
    // shorten, so neither the gem offer nor the video offer may open.
    ASSERT_TRUE(bonus.pickup->gameObject().activeSelf());
    bonus.widget->OnClick();
    bonus.widget->OnClickVideo();
    EXPECT_FALSE(popup().IsActive());
    EXPECT_FALSE(hud().uiMessageSpeedUpVideo->IsActive());
    usedWith(300.0f);
    bonus.widget->OnClickVideo();
    EXPECT_TRUE(hud().uiMessageSpeedUpVideo->IsActive());
}

TEST_F(SpeedUp, BuyingSpendsTheGemsAndBringsThePickupBack) {
    // 300 s is 2.5 blocks of two minutes, rounded up to 3, which leaves 10 - 3 = 7.
    usedWith(300.0f);  // 3 gems
    bonus.widget->OnClick();
    popup().OnBuyClicked();
    EXPECT_EQ(world.data().GemsTotal(), 7);
    EXPECT_FLOAT_EQ(bonus.widget->timeLeft, 0.0f);
    EXPECT_TRUE(bonus.pickup->gameObject().activeSelf());
    EXPECT_FALSE(popup().IsActive());
    EXPECT_FALSE(popup()._bonusBoost);  // closing forgets the bonus
    EXPECT_EQ(hud().gemsValueText->text(), "7");
    // Closed, the popup has no bonus to speed up: a stray press does nothing.
    popup().OnBuyClicked();
    EXPECT_EQ(world.data().GemsTotal(), 7);
}

TEST_F(SpeedUp, TooFewGemsOpenTheNoGemsPopupAndSpendNothing) {
    usedWith(1800.0f);  // 15 gems
    bonus.widget->OnClick();
    popup().OnBuyClicked();
    EXPECT_EQ(world.data().GemsTotal(), 10);
    // The wait must still be running, neither cleared nor noticeably shortened; the loose bound
    // only allows for time passing.
    EXPECT_GT(bonus.widget->timeLeft, 1700.0f);
    EXPECT_FALSE(bonus.pickup->gameObject().activeSelf());
    EXPECT_FALSE(popup().IsActive());
    EXPECT_TRUE(hud().uiMessageNoGems->IsActive());
}

}  // namespace

namespace {

TEST(BonusPickup, TheFirstPlayHasNoBonusesTheyComeWithTheBottomBar) {
    BoardWorld world;  // levels up to 2 known: no bottom bar yet
    UIIngame& hud = *world.gc()._uiIngame;
    // Goes from the panel to the widget and from there to the pickup, the reverse of bonusOf,
    // since the pickup is expected to be inactive here.
    Engine::Transform* row = hud.lowerPanel->transform().Find("Bonuses/BonusCoin");
    ASSERT_NE(row, nullptr);
    const UIBonusBoost* widget = row->gameObject().GetComponent<UIBonusBoost>();
    ASSERT_TRUE(widget && widget->boostEntity);
    world.frames(2);
    EXPECT_FALSE(widget->boostEntity->activeSelf());
    hud.lowerPanel->SetActive(true);  // as the fourth level does
    world.frames(1);
    EXPECT_TRUE(widget->boostEntity->activeSelf());
}

}  // namespace
