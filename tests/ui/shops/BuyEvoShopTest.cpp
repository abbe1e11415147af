// The creature shop played through the script driver: the HUD button opens it, clicks buy, and the
// saved record tells what was paid and delivered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/shuttle/ShuttleSubstageEnum.h"
#include "game/board/BranchType.h"
#include "game/board/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIBuyEvoWidget.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::count;
using BoardScenarioTest::knowUpTo;
using BoardScenarioTest::put;
using Vellicor::Models::PersistentData;

const std::string kShop = "HUDCommon/Windows/UIBuyEvo";
// Built from kShop, which has to be defined above it: within one source file such constants are
// initialised in order of definition.
const std::string kContent = kShop + "/Scroll/Content";

// Gives the object path of a level's row; row(7) ends in "/Row_L7".
std::string row(int inLevel) {
    return kContent + "/Row_L" + std::to_string(inLevel);
}

// A game past its first play at a highest level, with coins; the shop opened from the HUD (its rows
// are built in the frame after).
struct Shop {
    // Seeds the record, starts the game and tries the HUD button. The test's own seed runs last
    // and can override the progress or the coins set before it.
    explicit Shop(int inMaxLevel, float inCoins, const BoardScenario::Seed& inMore = {})
        : game([=](PersistentData& d) {
              knowUpTo(d, inMaxLevel);
              // Worlds count from 0 and hold six levels: level 5 gives 0, level 10 gives 1 and
              // level 34 gives 5.
              d.worldUnlocked = (inMaxLevel - 1) / 6;
              d.Coins(inCoins);
              // The extra seed is empty by default, and calling an empty std::function throws.
              if (inMore) inMore(d);
          }) {
        // The script has two commands and answers with one line for each, so "ok\nok\n" means that
        // the click worked and the frame ran.
        open = game.run("click HUD/BottomPanel/ButtonShop\nframes 1");
        // The bottom bar comes with the third level: before, the HUD's opener stands in for its button.
        if (open != "ok\nok\n" && GameController::hud()) {
            GameController::hud()->ShowEvoShop();
            game.run("frames 1");
        }
    }
    // Runs one frame after the click so that its effects are in place for the next check. A result
    // other than "ok\nok\n" tells that the click was not accepted.
    std::string click(const std::string& inPath) { return game.run("click " + inPath + "\nframes 1"); }

    BoardScenario game;
    // Keeps the reply to the HUD click, even when the shop was then opened through the fallback.
    std::string open;
};

TEST(BuyEvoShop, TheHudButtonOpensTheShopWithRowsNamedByLevelAndAHeaderPerWorld) {
    // Highest level 10 lies in the second world, so two headers are visible and the third is not.
    Shop shop(10, 0.0f);
    EXPECT_EQ(shop.open, "ok\nok\n");
    EXPECT_TRUE(shop.game.shown(kShop));
    EXPECT_TRUE(shop.game.shown(kContent + "/Era_1"));
    EXPECT_TRUE(shop.game.shown(kContent + "/Era_2"));
    EXPECT_FALSE(shop.game.shown(kContent + "/Era_3"));
    EXPECT_TRUE(shop.game.shown(row(8) + "/ButtonBuy"));
    // Every level has its row, hidden or not, each header before its world's first row.
    Engine::GameObject* content = shop.game.host().runtime().find(kContent);
    ASSERT_NE(content, nullptr);
    std::vector<std::string> names;
    for (Engine::Transform* child : content->transform().children())
        names.push_back(child->gameObject().name());
    // 42 rows and 7 headers make 49 children. A world takes up seven places, its header and six
    // rows, so the second header is at index 7 and row 42 at index 48.
    ASSERT_EQ(names.size(), 49u);
    EXPECT_EQ(names[0], "Era_1");
    EXPECT_EQ(names[1], "Row_L1");
    EXPECT_EQ(names[7], "Era_2");
    EXPECT_EQ(names[8], "Row_L7");
    EXPECT_EQ(names[48], "Row_L42");
}

TEST(BuyEvoShop, CoinPricesGrowByTheFirstWorldsMultiplierPerCoinPurchase) {
    Shop shop(5, 1000.0f);
    EXPECT_EQ(shop.click(row(3) + "/ButtonBuy"), "ok\nok\n");
    // The first creature of level 3 costs 325, which leaves 675 of 1000.
    EXPECT_FLOAT_EQ(shop.game.saved()->Coins(), 675.0f);
    EXPECT_EQ(shop.click(row(3) + "/ButtonBuy"), "ok\nok\n");
    const auto d = shop.game.saved();
    EXPECT_FLOAT_EQ(d->Coins(), 675.0f - 357.0f);  // floor(325 x 1.1)
    EXPECT_EQ(d->creaturesPurchased[3], 2);
    // Two counters are kept: creaturesPurchased counts purchases of either kind, while this one
    // counts coin purchases and drives the coin price.
    EXPECT_EQ(d->creaturesPurchasedCoins[3], 2);
    EXPECT_FLOAT_EQ(d->taskData.coinsSpent, 325.0f + 357.0f);
    EXPECT_EQ(count(*d, 0, 3), 2);
}

TEST(BuyEvoShop, TheLaboratoryDiscountKeepsTheFraction) {
    Shop shop(5, 1000.0f, [](PersistentData& d) { d.labUpgradeLowerPrice = 2; });
    shop.click(row(3) + "/ButtonBuy");
    // The discounted price is 325 x 0.9 = 292.5 and is charged unrounded, leaving 707.5 coins.
    EXPECT_FLOAT_EQ(shop.game.saved()->Coins(), 1000.0f - 292.5f);
}

TEST(BuyEvoShop, TooFewCoinsCloseTheBuyButtonAndSpendNothing) {
    // One coin short of the price of 325, the tightest case in whole coins.
    Shop shop(5, 324.0f);
    EXPECT_NE(shop.click(row(3) + "/ButtonBuy"), "ok\nok\n");
    const auto d = shop.game.saved();
    EXPECT_FLOAT_EQ(d->Coins(), 324.0f);
    EXPECT_EQ(count(*d, 0, 3), 0);
}

TEST(BuyEvoShop, AGemPurchaseSpendsEarnedGemsFirstAndLeavesTheCoinPriceAlone) {
    // With a price of 2 gems, the single earned gem goes first and one of the five purchased gems
    // covers the rest, leaving 0 and 4.
    Shop shop(5, 1000.0f, [](PersistentData& d) {
        d.gems = 1;
        d.gemsPurchased = 5;
    });
    shop.click(row(3) + "/ButtonBuyGems");  // 2 gems
    auto d = shop.game.saved();
    EXPECT_EQ(d->gems, 0);
    EXPECT_EQ(d->gemsPurchased, 4);
    EXPECT_FLOAT_EQ(d->Coins(), 1000.0f);
    EXPECT_EQ(d->creaturesPurchased[3], 1);
    EXPECT_EQ(d->creaturesPurchasedCoins[3], 0);
    EXPECT_EQ(count(*d, 0, 3), 1);
    // After a gem purchase the coin price is still 325, because the counter of coin purchases has
    // not moved.
    shop.click(row(3) + "/ButtonBuy");
    EXPECT_FLOAT_EQ(shop.game.saved()->Coins(), 675.0f);
}

TEST(BuyEvoShop, TooFewGemsOpenTheNoGemsPopupAndSpendNothing) {
    // One gem against a price of two: the popup opens and the gem stays.
    Shop shop(5, 1000.0f, [](PersistentData& d) { d.gems = 1; });
    shop.click(row(3) + "/ButtonBuyGems");
    EXPECT_TRUE(shop.game.shown("HUDCommon/Windows/UIMessageNoGems"));
    const auto d = shop.game.saved();
    EXPECT_EQ(d->gems, 1);
    EXPECT_EQ(count(*d, 0, 3), 0);
}

struct NoRoomCase {
    // Name of the button object below the row; the same test runs for coins and for gems.
    const char* button;
};

class BuyEvoNoRoom : public ::testing::TestWithParam<NoRoomCase> {};

TEST_P(BuyEvoNoRoom, AFullWorldOpensTheNoRoomPopupAndSpendsNothing) {
    Shop shop(5, 1000.0f, [](PersistentData& d) {
        d.gems = 10;
        // Puts a level 1 creature into each of the 16 places of the first world, so there is no
        // room for a purchase.
        for (int s = 0; s < 16; ++s)
            put(d, 0, s, 1);
    });
    shop.click(row(3) + "/" + GetParam().button);
    EXPECT_TRUE(shop.game.shown("HUDCommon/Windows/UIMessageNoRoom"));
    const auto d = shop.game.saved();
    // Coins, gems and the purchase counter must all be as before: the check for room has to come
    // ahead of any payment.
    EXPECT_FLOAT_EQ(d->Coins(), 1000.0f);
    EXPECT_EQ(d->gems, 10);
    EXPECT_EQ(count(*d, 0, 3), 0);
    EXPECT_EQ(d->creaturesPurchased[3], 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BuyEvoNoRoom,
                         ::testing::Values(NoRoomCase{"ButtonBuy"}, NoRoomCase{"ButtonBuyGems"}));

struct VisibilityCase {
    int maxLevel;
    int lastRow;   // rows 1 to lastRow are shown, the next one is not
    int videoRow;  // the only row with the video button
};

class BuyEvoVisibility : public ::testing::TestWithParam<VisibilityCase> {};

// The last visible row is two below the highest level but at least 2, and the video row three
// below but at least 1. Level 10 gives 8 and 7, while level 1 gives 2 and 1.
TEST_P(BuyEvoVisibility, RowsUpToTwoBelowTheHighestLevelAndTheVideoThreeBelow) {
    const VisibilityCase c = GetParam();
    Shop shop(c.maxLevel, 0.0f);
    // Goes one row past the last visible one, so the edge is tested from both sides.
    for (int level = 1; level <= c.lastRow + 1; ++level) {
        EXPECT_EQ(shop.game.shown(row(level)), level <= c.lastRow) << "row " << level;
        if (level <= c.lastRow) {
            // The video button is checked on visible rows only; the extra row is hidden as a
            // whole.
            EXPECT_EQ(shop.game.shown(row(level) + "/ButtonVideo"), level == c.videoRow) << "row " << level;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BuyEvoVisibility,
                         ::testing::Values(VisibilityCase{1, 2, 1}, VisibilityCase{2, 2, 1},
                                           VisibilityCase{5, 3, 2}, VisibilityCase{10, 8, 7}));

// One combination of progress and shuttle state, with the visibility expected for both top rows.
struct TopRowsCase {
    int maxLevel;
    bool shuttleDone;
    bool shown;
};

class BuyEvoTopRows : public ::testing::TestWithParam<TopRowsCase> {};

TEST_P(BuyEvoTopRows, RowsFortyOneAndFortyTwoOnlyAfterTheShuttleAndLevelFortyTwo) {
    const TopRowsCase c = GetParam();
    // The flag is copied into the closure under its own name, so the seed holds no reference to
    // the case.
    Shop shop(c.maxLevel, 0.0f, [done = c.shuttleDone](PersistentData& d) {
        d.shuttle.merge();
        if (done)
            for (auto& stage : d.shuttle.stages)
                stage.substageType = ShuttleSubstageEnum::completed;
    });
    for (int level : {41, 42}) {
        EXPECT_EQ(shop.game.shown(row(level)), c.shown) << level;
        // Even when the two top rows are visible they have no coin button.
        EXPECT_FALSE(shop.game.shown(row(level) + "/ButtonBuy")) << level;
    }
    // An ordinary row two below the highest level stays visible in all cases, so a hidden top row
    // cannot be explained by a shop that failed to open.
    EXPECT_TRUE(shop.game.shown(row(c.maxLevel - 2)));
    EXPECT_EQ(shop.game.saved()->creaturesUnlocked[42], c.shown);
}

// The first case meets both conditions; the other two each lack one, the shuttle or level 42.
INSTANTIATE_TEST_SUITE_P(Shuttle, BuyEvoTopRows,
                         ::testing::Values(TopRowsCase{42, true, true}, TopRowsCase{42, false, false},
                                           TopRowsCase{41, true, false}));

// The video budget refills 10 s after every start: until then the video button is covered and off.
TEST(BuyEvoShop, TheVideoRowWaitsForTheBudgetThenHidesTheShopAndAWatchedVideoBringsTheCreature) {
    Shop shop(10, 0.0f);
    shop.click(kShop + "/ButtonScrollBottom");  // row 7 is below the view
    // The scroll is animated for about a third of a second, so 0.4 seconds let it finish and bring
    // row 7 into view.
    shop.game.run("seconds 0.4");
    const std::string video = row(7) + "/ButtonVideo";
    EXPECT_TRUE(shop.game.shown(video + "/Cooldown"));
    // A click during the cooldown must have no effect, which shows in the shop staying open.
    shop.click(video);
    EXPECT_TRUE(shop.game.shown(kShop));
    // Together with the time already played, this carries the game past the ten seconds of the
    // refill.
    shop.game.run("seconds 10");
    EXPECT_FALSE(shop.game.shown(video + "/Cooldown"));
    shop.game.run("log");
    EXPECT_EQ(shop.click(video), "ok\nok\n");
    EXPECT_FALSE(shop.game.shown(kShop));
    EXPECT_NE(shop.game.run("frames 2\nads").find("showing video"), std::string::npos);
    // The video is still running here, so the creature must not be on the board yet. Level 7
    // belongs to the second world, index 1.
    EXPECT_EQ(count(*shop.game.saved(), 1, 7), 0);
    // Lets the video end and a few frames pass for the reward to arrive.
    shop.game.run("seconds 5\nframes 3");
    EXPECT_EQ(count(*shop.game.saved(), 1, 7), 1);
}

// A row whose price was computed before a purchase elsewhere (another branch's tab, a row not
// refreshed since) charges the price the record gives now.
TEST(BuyEvoShop, ABuyChargesThePriceOfTheRecordNotTheOneLastShown) {
    Shop shop(5, 1000.0f);
    Engine::GameObject* object = shop.game.host().runtime().find(row(3));
    ASSERT_NE(object, nullptr);
    auto* widget = object->GetComponent<UIBuyEvoWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(widget->evoPrice, 325.0f);
    // Changes the record behind the widget's back. With one coin purchase counted the price is
    // floor(325 x 1.1) = 357, while the widget still holds 325.
    GameController::instance->_dataManager->creaturesPurchasedCoins[3] = 1;
    // The handler is called directly and no frame runs in between, so the row gets no chance to
    // refresh itself first.
    widget->OnBuyPressed();
    EXPECT_FLOAT_EQ(shop.game.saved()->Coins(), 1000.0f - 357.0f);
}

TEST(BuyEvoShop, AHiddenRowSellsNothingWhenPressedFromCode) {
    // A million coins rule out the price as the reason for a refused purchase.
    Shop shop(5, 1e6f);
    Engine::GameObject* content = shop.game.host().runtime().find(kContent);
    ASSERT_NE(content, nullptr);
    // With highest level 5 the visible rows end at 3, so rows 4 and 42 are hidden; the argument
    // true is needed to find widgets on inactive objects.
    for (UIBuyEvoWidget* widget : content->GetComponentsInChildren<UIBuyEvoWidget>(true))
        if (widget->evoLevel == 4 || widget->evoLevel == 42) {
            widget->OnBuyPressed();
            widget->OnBuyGemsPressed();
        }
    const auto d = shop.game.saved();
    EXPECT_FLOAT_EQ(d->Coins(), 1e6f);
    EXPECT_EQ(d->creaturesPurchased[4], 0);
    EXPECT_EQ(d->creaturesPurchased[42], 0);
}

TEST(BuyEvoShop, NewCreatureBadgesClearOnceTheShopIsClosed) {
    Shop shop(5, 0.0f, [](PersistentData& d) {
        d.creaturesUnlocked[3] = true;
        // 43 entries cover the indexes 0 to 42. A badge marks a level that is unlocked but not yet
        // flagged in this older list.
        d.creaturesUnlockedOld.assign(43, false);
    });
    EXPECT_TRUE(shop.game.shown(row(3) + "/New"));
    // Closing the window is what marks the creatures as seen; the reopened shop then has no badge
    // on the row.
    shop.click(kShop + "/ButtonClose");
    EXPECT_EQ(shop.game.saved()->creaturesUnlockedOld[3], true);
    shop.game.run("click HUD/BottomPanel/ButtonShop\nframes 1");
    EXPECT_FALSE(shop.game.shown(row(3) + "/New"));
}

TEST(BuyEvoShop, TheScrollButtonsRunTheListToEitherEndInAThirdOfASecond) {
    Shop shop(40, 0.0f);
    Engine::GameObject* view = shop.game.host().runtime().find(kShop + "/Scroll");
    ASSERT_NE(view, nullptr);
    auto* scroll = view->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // In a ScrollRect 1 is the top of the list and 0 the bottom.
    scroll->setVerticalNormalizedPosition(1.0f);
    shop.click(kShop + "/ButtonScrollBottom");
    // One frame after the click the list is still on its way, which proves that it is animated and
    // does not jump.
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.0f);
    shop.game.run("seconds 0.4");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    shop.click(kShop + "/ButtonScrollTop");
    shop.game.run("seconds 0.4");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST(BuyEvoShop, BranchTabsAreHiddenBeforeTheFifthWorld) {
    // Level 24 is the last level of the fourth world, so it is the highest progress at which the
    // tabs must still be hidden.
    Shop shop(24, 0.0f);
    EXPECT_FALSE(shop.game.shown(kShop + "/Tabs"));
}

TEST(BuyEvoShop, ABranchTabSwitchesTheBoardsBranchAndClosesItself) {
    Shop shop(34, 0.0f);
    EXPECT_TRUE(shop.game.shown(kShop + "/Tabs/Tab_War"));
    EXPECT_EQ(shop.click(kShop + "/Tabs/Tab_War"), "ok\nok\n");
    EXPECT_EQ(shop.game.saved()->currentBranch, BranchType::war);
    Engine::GameObject* war = shop.game.host().runtime().find(kShop + "/Tabs/Tab_War");
    ASSERT_NE(war, nullptr);
    // The tab of the branch now in use cannot be pressed again.
    EXPECT_FALSE(war->GetComponent<Engine::Button>()->interactable());
}

}  // namespace
