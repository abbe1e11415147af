/*
 * Plays the upgrades window with short scripts of clicks and frames, then compares the saved
 * record, the row texts and the shown controls with what a purchase should have done. Each test
 * seeds its own record before the game starts. Rows are reached in two ways: by path through the
 * script, which respects hidden, disabled and covered buttons, or as objects through rowOf, whose
 * handlers can be called even when the button cannot be clicked. The parameterised cases at the
 * end skip the window and ask a row for its price quote at a given level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/audio_text/Localizator.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/hud/UIIngame.h"
#include "ui/upgrades/UIUpgrade.h"
#include "ui/upgrades/UpgradeRows.h"

// The upgrades window played through the script driver: clicks on named rows, then "/state.json".
namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::put;
using Vellicor::Localizator;
using Vellicor::Models::PersistentData;

const std::string kWindow = "HUDCommon/Windows/UIUpgrade";
// The extra frame after the click gives the window time to open before the next command looks for
// its rows.
const std::string kOpen = "click HUD/BottomPanel/ButtonUpgrades\nframes 1\n";
// Has to stay below kWindow: strings at namespace scope in one source file are initialised in the
// order they are defined.
const std::string kEpicTab = "click " + kWindow + "/Tab_Epic\nframes 1\n";

std::string common(const std::string& inRow) {
    return kWindow + "/Common/" + inRow;
}
std::string epic(const std::string& inRow) {
    return kWindow + "/Epic/" + inRow;
}
// Two commands, so a purchase that went through answers with two lines, "ok\nok\n".
std::string buy(const std::string& inRowPath) {
    return "click " + inRowPath + "/ButtonBuy\nframes 1\n";
}

// Finds a row object by its type, in the common list first and then in the epic one. The search
// includes inactive objects, which the price cases depend on because they never open the window. A
// missing window or row throws, which fails the test instead of dereferencing null. The reference
// is good only while the test's game lives.
template <class Row>
Row& rowOf() {
    UIIngame* hud = GameController::hud();
    UIUpgrade* window = hud ? hud->uiUpgrade.get() : nullptr;
    if (!window) throw std::runtime_error("no upgrades window");
    for (const auto* container : {&window->upgradeContainer, &window->upgradeContainerEpic})
        if (auto* found = (*container)->template GetComponentInChildren<Row>(true)) return *found;
    throw std::runtime_error("no such row");
}

// A record past the first play whose player knows enough levels to see the bottom bar.
BoardScenario::Seed seed(std::function<void(PersistentData&)> inMore) {
    // The callback is moved into the returned function, which outlives this call. It runs after
    // knowUpTo, so a test's own settings win over the common ones.
    return [more = std::move(inMore)](PersistentData& d) {
        BoardScenarioTest::knowUpTo(d, 5);
        more(d);
    };
}

// The running game's own record, not a copy. Writing to it tells the window nothing: a row's
// button follows after RefreshWidget.
PersistentData& live() {
    return *PersistentDataManager::Instance();
}

TEST(UpgradeRows, EveryRowCanBeFoundByItsClassName) {
    BoardScenario game(seed([](PersistentData&) {}));
    game.run(kOpen);
    for (const char* row : {"UpgradeEggSpawn", "UpgradeTap", "UpgradePig", "UpgradeEggQuality",
                            "UpgradeMerger", "UpgradeWorld1", "UpgradeWorld2", "UpgradeWorld3",
                            "UpgradeWorld4", "UpgradeWorld5", "UpgradeWorld6", "UpgradeWorld7"})
        EXPECT_TRUE(game.shown(common(row) + "/ButtonBuy")) << row;
    EXPECT_FALSE(game.shown(epic("UpgradeCost")));  // the epic tab is closed
    game.run(kEpicTab);
    for (const char* row :
         {"UpgradeWorldCapacity", "UpgradeEggQualityEpic", "UpgradeCost", "UpgradeX10Tap", "UpgradeComboLine",
          "UpgradeComboMult", "UpgradePigValue", "UpgradeDNABonus", "UpgradeDNADrop"})
        EXPECT_TRUE(game.shown(epic(row) + "/ButtonBuy")) << row;
    // One tab at a time: opening the epic tab hides the common rows, so a script must switch tabs
    // before it clicks a row.
    EXPECT_FALSE(game.shown(common("UpgradeTap")));
}

TEST(UpgradeRows, CapacityRaisesTheSlotsByOnePerLevelUpToTwenty) {
    BoardScenario game(seed([](PersistentData& d) { d.gems = 1000; }));
    game.run(kOpen + kEpicTab);
    const std::string row = epic("UpgradeWorldCapacity");
    // Four purchases lead from 16 slots to the limit of 20. The counter holds the levels bought,
    // so at 18 slots it reads 18 - 16 = 2.
    for (int expected : {17, 18, 19, 20}) {
        EXPECT_EQ(game.run(buy(row)), "ok\nok\n");
        const auto d = game.saved();
        EXPECT_EQ(d->maxCreaturesNum, expected);
        EXPECT_EQ(d->upgradesData.upgradeWorldCapacity, expected - 16);
    }
    // The four prices add up to 675, which leaves 325 of the 1000 gems.
    EXPECT_EQ(game.saved()->GemsTotal(), 1000 - (25 + 50 + 150 + 450));
    EXPECT_EQ(rowOf<UpgradeWorldCapacity>().effectText->text(),
              Localizator::GetLocFormat("up_world_capacity_val", {"20"}));
    // Complete: the buy button is gone and nothing more can be bought.
    EXPECT_FALSE(game.shown(row + "/ButtonBuy"));
    EXPECT_TRUE(game.shown(row + "/Complete"));
    EXPECT_EQ(game.saved()->maxCreaturesNum, 20);
}

TEST(UpgradeRows, CapacityAtTwentySlotsIsCompleteWhateverItsCounter) {
    BoardScenario game(seed([](PersistentData& d) {
        d.gems = 1000;
        d.maxCreaturesNum = 20;
    }));
    game.run(kOpen + kEpicTab);
    EXPECT_FALSE(game.shown(epic("UpgradeWorldCapacity") + "/ButtonBuy"));
    // The button is hidden, so the handler is called directly. With 1000 gems the first price of
    // 25 is affordable, and only the slot limit can refuse the purchase.
    rowOf<UpgradeWorldCapacity>().OnBuyGemsPressed();
    const auto d = game.saved();
    EXPECT_EQ(d->maxCreaturesNum, 20);
    EXPECT_EQ(d->GemsTotal(), 1000);
}

TEST(UpgradeRows, AWorldRowRaisesCoinsPerSecondByItsStep) {
    BoardScenario game(seed([](PersistentData& d) {
        d.Coins(100000.0f);
        // Four creatures in the first world give it an income; with none there would be nothing
        // for the percentage to raise.
        for (int s = 0; s < 4; ++s)
            put(d, 0, s, 3);
    }));
    game.run(kOpen);
    const float before = game.saved()->coinsPS;
    ASSERT_GT(before, 0.0f);
    // Read from the record, so the test holds for whatever step the game is set to.
    const int step = live().upgradesData.upgradeWorld1Step;
    ASSERT_GT(step, 0);
    game.run(buy(common("UpgradeWorld1")));
    const auto d = game.saved();
    EXPECT_EQ(d->upgradesData.upgradeWorld1, 1);
    EXPECT_EQ(d->questData.upgradesPurchased, 1);
    EXPECT_EQ(d->questData.upgradesEpicPurchased, 0);
    // One level adds the step as a percentage: a step of 10 would turn 50 coins a second into 55.
    // The tolerance is a ten-thousandth of the old income, for float rounding.
    EXPECT_NEAR(d->coinsPS, before * (1.0f + static_cast<float>(step) / 100.0f), before * 1e-4f);
    EXPECT_EQ(rowOf<UpgradeWorld1>().effectText->text(), "+ " + std::to_string(step) + "%");
}

// Reads the button's state from the dump's text. An answer without that exact text, an error
// included, counts as "no".
std::string interactable(BoardScenario& inGame, const std::string& inRowPath) {
    const std::string dump = inGame.run("dump " + inRowPath + "/ButtonBuy");
    return dump.find("\"interactable\":true") != std::string::npos ? "yes" : "no";
}

TEST(UpgradeRows, AnEpicRowIsPaidInGemsAndIgnoresTheCoins) {
    BoardScenario game(seed([](PersistentData& d) {
        d.Coins(1e9f);
        d.gems = 10;
    }));
    game.run(kOpen + kEpicTab);
    const std::string row = epic("UpgradeComboLine");
    EXPECT_EQ(interactable(game, row), "no");  // 15 gems, 10 owned: the coins do not count
    // rfind with position 0 matches at the very start or not at all, so this demands an answer
    // that begins with "error".
    EXPECT_NE(game.run(buy(row)).rfind("error", 0), std::string::npos);
    EXPECT_EQ(game.saved()->upgradesData.upgradeComboLine, 0);

    live().gems = 20;
    // The gems were changed behind the row's back; without this refresh the button would keep its
    // disabled state and the click would fail.
    rowOf<UpgradeComboLine>().RefreshWidget();
    EXPECT_EQ(interactable(game, row), "yes");
    EXPECT_EQ(game.run(buy(row)), "ok\nok\n");
    const auto d = game.saved();
    EXPECT_EQ(d->upgradesData.upgradeComboLine, 1);
    EXPECT_EQ(d->questData.upgradesEpicPurchased, 1);
    EXPECT_EQ(d->GemsTotal(), 5);
    EXPECT_FLOAT_EQ(d->Coins(), 1e9f);
}

TEST(UpgradeRows, AGemPurchaseShortOfGemsOpensTheNoGemsPopup) {
    BoardScenario game(seed([](PersistentData& d) { d.gems = 10; }));
    game.run(kOpen + kEpicTab);
    // With 10 gems against a price of 15 the button is disabled, so the popup can be reached here
    // only by calling the handler.
    rowOf<UpgradeComboLine>().OnBuyGemsPressed();
    game.run("frames 1");
    EXPECT_TRUE(game.shown("HUDCommon/Windows/UIMessageNoGems"));
    EXPECT_EQ(game.saved()->GemsTotal(), 10);
}

TEST(UpgradeRows, TheDiscountAppliesToCoinRowsOnly) {
    BoardScenario game(seed([](PersistentData& d) {
        d.Coins(10000.0f);
        d.gems = 100;
        d.upgradesData.upgradeCost = 4;
    }));
    game.run(kOpen);
    const float step = live().upgradesData.upgradeCostStep;
    // Each discount level takes one step off in percent: a step of 5 at level 4 gives a factor of
    // 0.8, and the 5000 coins become 4000.
    const float factor = 1.0f - 4.0f * step / 100.0f;
    game.run(buy(common("UpgradeWorld1")));
    EXPECT_FLOAT_EQ(game.saved()->Coins(), 10000.0f - 5000.0f * factor);
    game.run(kEpicTab + buy(epic("UpgradeComboLine")));
    // The full 15 gems are paid although the same discount level is still in force.
    EXPECT_EQ(game.saved()->GemsTotal(), 100 - 15);
}

TEST(UpgradeRows, ALockedRowCannotBeBought) {
    BoardScenario game(seed([](PersistentData& d) {
        // Far more coins than needed, so a refusal can come only from the lock and not from the
        // price.
        d.Coins(1e12f);
        d.worldUnlocked = 0;
    }));
    game.run(kOpen);
    const std::string row = common("UpgradeWorld2");
    EXPECT_TRUE(game.shown(row + "/Locker"));
    // The script's click is refused because something lies over the button, which is how a player
    // meets the lock.
    EXPECT_NE(game.run(buy(row)).find("covered"), std::string::npos);
    rowOf<UpgradeWorld2>().OnBuyPressed();  // nor from code: the purchase checks the lock itself
    const auto d = game.saved();
    EXPECT_EQ(d->upgradesData.upgradeWorld2, 0);
    EXPECT_FLOAT_EQ(d->Coins(), 1e12f);
}

TEST(UpgradeRows, APurchaseChargesTheRecordsPriceNotAStaleOne) {
    BoardScenario game(seed([](PersistentData& d) { d.Coins(20000.0f); }));
    game.run(kOpen);
    UpgradeWorld1& row = rowOf<UpgradeWorld1>();
    // The level moved on behind the row's back (another device's save, a reset ...).
    live().upgradesData.upgradeWorld1 = 2;
    // A planted price that must not be used. The purchase has to look up level 2 again and charge
    // 15000, leaving 5000 of the 20000 coins.
    row.upgradePrice = 1.0f;
    row.OnBuyPressed();
    const auto d = game.saved();
    EXPECT_EQ(d->upgradesData.upgradeWorld1, 3);
    EXPECT_FLOAT_EQ(d->Coins(), 20000.0f - 1.5e4f);
}

TEST(UpgradeRows, TheInfoButtonOpensItsPopupWithTheRowsTexts) {
    BoardScenario game(seed([](PersistentData&) {}));
    game.run(kOpen);
    EXPECT_EQ(game.run("click " + common("UpgradePig") + "/ButtonInfo\nframes 1"), "ok\nok\n");
    EXPECT_TRUE(game.shown("HUDCommon/Windows/UIMessageUpgradeInfo"));
    EXPECT_EQ(
        game.run("dump HUDCommon/Windows/UIMessageUpgradeInfo/Caption").find(Localizator::GetLoc("up_pig")) !=
            std::string::npos,
        true);
    EXPECT_FALSE(game.shown(common("UpgradeTap") + "/ButtonInfo"));
}

TEST(UpgradeRows, ClosingSavesAndTheEffectTextsFollowTheLevels) {
    BoardScenario game(seed([](PersistentData& d) { d.upgradesData.upgradeCost = 0; }));
    game.run(kOpen + kEpicTab);
    EXPECT_EQ(rowOf<UpgradeComboLine>().effectText->text(), "");  // nothing at level 0
    EXPECT_EQ(rowOf<UpgradeCost>().effectText->text(), "");
    // Unlike the two rows above, this one has an effect before anything is bought, so its text is
    // filled in at level 0.
    EXPECT_EQ(rowOf<UpgradeX10Tap>().effectText->text(),
              Localizator::GetLocFormat("up_x10chance_val", {"5"}));
    EXPECT_EQ(rowOf<UpgradeX10Tap>().quantityText->text(), "x0");
    EXPECT_EQ(game.run("click " + kWindow + "/ButtonClose\nframes 1"), "ok\nok\n");
    EXPECT_FALSE(game.shown(kWindow));
}

// ---- prices --------------------------------------------------------------------------------------

struct PriceCase {
    // Found by the test library through the argument's type, so a failing case is printed by name
    // rather than as raw bytes.
    friend void PrintTo(const PriceCase& inCase, std::ostream* os) { *os << inCase.name; }
    const char* name;
    // A function instead of a reference, because the cases are built before any game exists; the
    // row is looked up once the test has started one.
    std::function<UIBuyUpgradeWidget&()> row;
    std::function<void(UIBuyUpgradeWidget&)> tune;  // what a scene could set on the row
    int level;
    float price;  // before the discount; ignored when complete
    bool complete;
};

// The row's description holds a pointer to its own counter in the upgrades data, so this one
// helper can set the level of any row.
void setLevel(UIBuyUpgradeWidget& inRow, int inLevel) {
    live().upgradesData.*(inRow.row().counter) = inLevel;
}

class UpgradePrices : public ::testing::TestWithParam<PriceCase> {};

TEST_P(UpgradePrices, FollowTheTableOrTheGeometricSeries) {
    const PriceCase& c = GetParam();
    BoardScenario game(seed([](PersistentData&) {}));
    // The game above must exist before this lookup, and tuning comes before the quote because it
    // changes how the price is found.
    UIBuyUpgradeWidget& row = c.row();
    if (c.tune) c.tune(row);
    setLevel(row, c.level);
    // The quote is worked out from the record passed in, so the new level counts without a refresh
    // or an open window.
    const UIBuyUpgradeWidget::Quote q = row.quote(live());
    EXPECT_EQ(q.complete, c.complete);
    // A complete row has no next price, so its price field is not compared.
    if (!c.complete) {
        EXPECT_FLOAT_EQ(q.price, c.price);
    }
}

const auto merger = []() -> UIBuyUpgradeWidget& { return rowOf<UpgradeMerger>(); };
const auto world1 = []() -> UIBuyUpgradeWidget& { return rowOf<UpgradeWorld1>(); };
const auto world5 = []() -> UIBuyUpgradeWidget& { return rowOf<UpgradeWorld5>(); };
// Setting upgradesNum moves the row from its price table to the geometric series and also sets how
// many levels it has.
const auto geometric = [](UIBuyUpgradeWidget& r) { r.upgradesNum = 10.0f; };
// A series with its own start and factor: level 3 costs 100 x 2 x 2 x 2 = 800, and level 4 is
// complete because the count is 4.
const auto doubling = [](UIBuyUpgradeWidget& r) {
    r.upgradesNum = 4.0f;
    r.priceStart = 100.0f;
    r.upgradePriceMultiplier = 2.0f;
};

// World 1 at level 3 tells the two price sources apart: 20000 from the table, 23121 from the
// series. Completion is checked at the first level past the last price, such as level 2 for the
// merger, which has two prices.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpgradePrices,
    ::testing::Values(PriceCase{"merger_level_0", merger, {}, 0, 1e10f, false},
                      PriceCase{"merger_level_1", merger, {}, 1, 1e13f, false},
                      PriceCase{"merger_level_2_complete", merger, {}, 2, 0.0f, true},
                      PriceCase{"world1_table_level_3", world1, {}, 3, 2e4f, false},
                      PriceCase{"world5_ninth_price_below_eighth", world5, {}, 8, 1.5625e14f, false},
                      PriceCase{"world1_geometric_level_0", world1, geometric, 0, 5000.0f, false},
                      PriceCase{"world1_geometric_level_3", world1, geometric, 3, 23121.0f, false},
                      PriceCase{"world1_geometric_level_10_complete", world1, geometric, 10, 0.0f, true},
                      PriceCase{"geometric_own_start_and_factor", world1, doubling, 3, 800.0f, false},
                      PriceCase{"geometric_own_count_complete", world1, doubling, 4, 0.0f, true}),
    [](const ::testing::TestParamInfo<PriceCase>& inCase) { return std::string(inCase.param.name); });

}  // namespace
