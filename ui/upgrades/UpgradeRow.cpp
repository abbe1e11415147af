/*
 * Holds the balance table of the upgrades and the code that reads and raises a row's saved
 * counter. Each entry points to its counter as a member of the saved upgrades struct, so level()
 * and raise() serve every row with the same code. The table is built on the first call of of() and
 * not changed afterwards, which lets the widgets keep references to its entries. An entry is found
 * by using its UpgradeRowId as the index, so buildTable() must add the entries in the enum's
 * order. Prices are fixed at building, while the value and lock functions read the record or board
 * each time they are called.
 */
#include "ui/upgrades/UpgradeRow.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"

namespace {

using Data = UpgradeRow::Data;
using U = Vellicor::Models::UpgradesStruct;
using Extra = UpgradeRow::Extra;

// A number as the effect texts show it: shortest form, no trailing zeros ("2.5", "10").
std::string number(float inValue) {
    return fmt::format("{}", inValue);
}
std::string number(int inValue) {
    return std::to_string(inValue);
}

// The text is moved into the returned function, which outlives this call because the table stores
// it.
UpgradeRow::Value constant(std::string inText) {
    return [text = std::move(inText)](const Data&, const GameController&) { return text; };
}

// The effect value of a counter plus a fixed offset (most rows show "level + something").
UpgradeRow::Value levelPlus(int U::*inCounter, int inOffset) {
    // Captures which counter to read, not its value, so the text follows later purchases. With an
    // offset of 5, level 0 reads "5" and level 3 reads "8".
    return [inCounter, inOffset](const Data& d, const GameController&) {
        return number(d.upgradesData.*inCounter + inOffset);
    };
}

// The coin row and the epic row add up to one quality level, so a purchase in either changes the
// text of both. Coin level 2 and epic level 1 give 4; with no upgrades the result is 1.
int eggQualityLevel(const Data& d) {
    return d.upgradesData.eggQuality + d.upgradesData.eggQualityEpic + 1;
}

// World k (from 1) raises the income of its creatures by its saved step per level.
UpgradeRow world(UpgradeRowId inId, int inWorld, int U::*inCounter, int U::*inStep,
                 std::vector<float> inPrices) {
    // Both arrays are indexed by the world's number less one without a range check, so inWorld
    // must stay within 1 to 7. A further world needs an entry in each.
    static constexpr std::array<std::string_view, 7> names = {"up_era1", "up_era2", "up_era3", "up_era4",
                                                              "up_era5", "up_era6", "up_era7"};
    static constexpr std::array<std::string_view, 7> descs = {"up_era1_desc", "up_era2_desc", "up_era3_desc",
                                                              "up_era4_desc", "up_era5_desc", "up_era6_desc",
                                                              "up_era7_desc"};
    const auto k = static_cast<std::size_t>(inWorld - 1);
    // With no effect key, the widget shows the value in its plain percent form. The coinsPSOnApply
    // mark makes ApplyUpgrade() refresh the HUD's income figure once the level is raised; a plain
    // redraw of the row does not.
    UpgradeRow row{
        .id = inId,
        .counter = inCounter,
        .prices = std::move(inPrices),
        .nameKey = names[k],
        .descKey = descs[k],
        .descArg = [inStep](const Data& d, const GameController&) { return number(d.upgradesData.*inStep); },
        .effectValue =
            [inCounter, inStep](const Data& d, const GameController&) {
                // Level 4 with a step of 25 gives 100, shown as "+ 100%".
                return number(d.upgradesData.*inCounter * d.upgradesData.*inStep);
            },
        .extra = Extra::coinsPSOnApply,
    };
    // The first world is always open; world k opens once world k - 1 (counted from 0) is unlocked.
    if (inWorld > 1) row.locked = [inWorld](const Data& d) { return d.worldUnlocked < inWorld - 1; };
    // World 3, for example, stays locked while worldUnlocked is 0 or 1 and opens at 2.
    return row;
}

// A price list's length is also the row's level count, unless the widget brings its own prices or
// a geometric count: adding a price adds a level. Fields left out of an entry keep their defaults,
// so a row without a lock function is open from the start. Designated initializers must follow the
// order in which the struct declares its members.
std::vector<UpgradeRow> buildTable() {
    std::vector<UpgradeRow> t;
    // The value is the bare level, so the effect text is left empty at level 0 rather than showing
    // a zero.
    t.push_back({.id = UpgradeRowId::ComboLine,
                 .counter = &U::upgradeComboLine,
                 .prices = {15, 45, 100, 250, 450},
                 .nameKey = "up_combo_line",
                 .descKey = "up_combo_line_desc",
                 .effectKey = "up_combo_line_val",
                 .effectValue = levelPlus(&U::upgradeComboLine, 0),
                 .emptyEffectAtZero = true});
    t.push_back({.id = UpgradeRowId::ComboMult,
                 .counter = &U::upgradeComboMult,
                 .prices = {15, 25, 50, 75, 100, 125, 150, 200, 250, 300},
                 .nameKey = "up_combo_mult2",
                 .descKey = "up_combo_mult2_desc",
                 .descArg = constant("1"),
                 .effectKey = "up_combo_mult2_val",
                 .effectValue = [](const Data& d, const GameController& gc) {
                     // The bonus is cut to a whole number before the level is added: a bonus of
                     // 150 counts as 2, so level 3 shows 5.
                     return number(d.upgradesData.upgradeComboMult +
                                   static_cast<int>(gc.X2_TIMER_BONUS / 60.0f));
                 }});
    t.push_back({.id = UpgradeRowId::Cost,
                 .counter = &U::upgradeCost,
                 .prices = {10, 25, 45, 70, 100, 140, 190, 250, 320, 400},
                 .nameKey = "up_cost",
                 .descKey = "up_cost_desc",
                 .descArg = [](const Data& d,
                               const GameController&) { return number(d.upgradesData.upgradeCostStep); },
                 .effectKey = "up_cost_val",
                 .effectValue =
                     [](const Data& d, const GameController&) {
                         // The same product that quote() takes off coin prices as a percentage, so
                         // text and charge agree. Level 5 with a step of 2 shows 10 and turns a
                         // price of 200 into 180. Change both places together.
                         return number(d.upgradesData.upgradeCostStep *
                                       static_cast<float>(d.upgradesData.upgradeCost));
                     },
                 .emptyEffectAtZero = true});
    // Its coinsPSOnRefresh mark updates the HUD's income figure at each redraw of the row, which
    // includes the redraw that ends a purchase.
    t.push_back({.id = UpgradeRowId::DNABonus,
                 .counter = &U::upgradeDNABonus,
                 .prices = {100, 250, 500, 1000, 1500, 2000, 2500, 3000},
                 .nameKey = "up_dna_bonus",
                 .descKey = "up_dna_bonus_desc",
                 .descArg = constant("1"),
                 .effectKey = "up_dna_bonus_val",
                 .effectValue =
                     [](const Data& d, const GameController& gc) {
                         return number(gc.GOLD_DNA_MULTIPLIER + d.upgradesData.upgradeDNABonus);
                     },
                 .extra = Extra::coinsPSOnRefresh});
    t.push_back({.id = UpgradeRowId::DNADrop,
                 .counter = &U::upgradeDNADrop,
                 .prices = {50, 100, 200, 400, 800},
                 .nameKey = "up_dna_drop",
                 .descKey = "up_dna_drop_desc",
                 .effectKey = "up_dna_drop_val",
                 .effectValue = [](const Data& d, const GameController& gc) {
                     // The board's chance is a fraction and is turned into percent before the
                     // level is added: 0.02 and level 3 show 5.
                     return number(static_cast<float>(d.upgradesData.upgradeDNADrop) +
                                   100.0f * gc.GOLD_DNA_SPAWN_CHANCE);
                 }});
    // Stays locked until evoMaxLevel reaches 12. The two info keys give this row a popup; the
    // caption key is the one ShowInfo() tests.
    t.push_back(
        {.id = UpgradeRowId::EggQuality,
         .counter = &U::eggQuality,
         .prices = {5e6f, 1.5e8f, 9e10f, 4.0499998e12f, 2.0249999e14f},
         .nameKey = "up_creature_level",
         .descKey = "up_creature_level_desc",
         .effectKey = "up_creature_level_val",
         .effectValue = [](const Data& d, const GameController&) { return number(eggQualityLevel(d)); },
         .locked = [](const Data& d) { return d.evoMaxLevel < 12; },
         .infoCaptionKey = "up_creature",
         .infoTextKey = "up_info_creature"});
    // Has no lock, unlike the coin row above. Its counter and prices are its own, so its progress
    // bar counts epic levels alone although the effect text shows the joint quality.
    t.push_back(
        {.id = UpgradeRowId::EggQualityEpic,
         .counter = &U::eggQualityEpic,
         .prices = {75, 150, 250, 500, 1000, 2500},
         .nameKey = "up_creature_level_epic",
         .descKey = "up_creature_level_epic_desc",
         .effectKey = "up_creature_level_epic_val",
         .effectValue = [](const Data& d, const GameController&) { return number(eggQualityLevel(d)); }});
    t.push_back({.id = UpgradeRowId::EggSpawn,
                 .counter = &U::eggSpawn,
                 .prices = {2000, 1e4f, 1e5f, 3e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f, 1e11f},
                 .nameKey = "up_lifespark_spawn",
                 .descKey = "up_lifespark_spawn_desc",
                 .descArg = constant("0.5"),
                 .effectKey = "up_lifespark_spawn_val",
                 .effectValue =
                     [](const Data& d, const GameController& gc) {
                         // Each level takes off 0.5, so a base of 10 at level 3 shows 8.5, and the
                         // ten prices allow at most 5 off. The description's "0.5" is a separate
                         // constant and must be changed along with this factor.
                         return number(gc.SPAWN_TIME_BASE -
                                       0.5f * static_cast<float>(d.upgradesData.eggSpawn));
                     },
                 .infoCaptionKey = "up_molekula_spawn",
                 .infoTextKey = "up_info_molecula"});
    // Two prices allow levels 0 to 2, which the offset shows as 1 to 3. The lock opens at the same
    // worldUnlocked value as the third world's row.
    t.push_back({.id = UpgradeRowId::Merger,
                 .counter = &U::merger,
                 .prices = {1e10f, 1e13f},
                 .nameKey = "up_merger",
                 .descKey = "up_merger_desc",
                 .effectKey = "up_merger_val",
                 .effectValue = levelPlus(&U::merger, 1),
                 .locked = [](const Data& d) { return d.worldUnlocked < 2; }});
    t.push_back({.id = UpgradeRowId::Pig,
                 .counter = &U::piggyBank,
                 .prices = {5000, 5e5f, 5e7f, 5e9f, 5e11f, 5e13f, 5e15f, 5.0000003e17f},
                 .nameKey = "up_piggy",
                 .descKey = "up_piggy_desc",
                 .descArg = constant("30"),
                 .effectKey = "up_piggy_val",
                 .effectValue =
                     [](const Data& d, const GameController&) {
                         // Each level adds 1800 seconds, the 30 minutes that the description
                         // states as its own constant; level 3 passes 5400 to the formatter.
                         return Vellicor::Utils::SecondsToTimeFormatH(
                             1800.0f * static_cast<float>(d.upgradesData.piggyBank));
                     },
                 .infoCaptionKey = "up_pig",
                 .infoTextKey = "up_info_pig"});
    t.push_back({.id = UpgradeRowId::PigValue,
                 .counter = &U::upgradePigValue,
                 .prices = {10, 20, 35, 55, 80, 110, 150, 200, 250},
                 .nameKey = "up_pig_value",
                 .descKey = "up_pig_value_desc",
                 .effectKey = "up_pig_value_val",
                 .effectValue = [](const Data& d, const GameController&) {
                     // Starts at 10 with no upgrade and reaches 100 at level 9, the end of the
                     // price list.
                     return number(10 * d.upgradesData.upgradePigValue + 10);
                 }});
    // Names no effect key, so its value takes the percent form: the fifth and last level reads "+
    // 50%".
    t.push_back({.id = UpgradeRowId::Tap,
                 .counter = &U::tapPower,
                 .prices = {5000, 1e6f, 2.5e9f, 5e12f, 1.5e16f},
                 .nameKey = "up_tap_power",
                 .descKey = "up_tap_power_desc",
                 .descArg = constant("10"),
                 .effectValue = [](const Data& d, const GameController&) {
                     return number(10 * d.upgradesData.tapPower);
                 }});
    // For each world the counter comes before the step. Both pointers have the same type, so
    // swapping them would still compile, and a purchase would then raise the step instead of the
    // level.
    t.push_back(world(UpgradeRowId::World1, 1, &U::upgradeWorld1, &U::upgradeWorld1Step,
                      {5000, 1e4f, 1.5e4f, 2e4f, 2.5e4f, 5e4f, 7.5e4f, 1e5f, 2.5e5f, 5e5f}));
    t.push_back(world(UpgradeRowId::World2, 2, &U::upgradeWorld2, &U::upgradeWorld2Step,
                      {1e5f, 2e5f, 4e5f, 7e5f, 1.1e6f, 1.6e6f, 2.4e6f, 3.5e6f, 5e6f, 7e6f}));
    t.push_back(world(UpgradeRowId::World3, 3, &U::upgradeWorld3, &U::upgradeWorld3Step,
                      {2.5e7f, 5e7f, 1e8f, 1.75e8f, 2.25e8f, 4e8f, 6e8f, 8.75e8f, 1.25e9f, 1.75e9f}));
    t.push_back(
        world(UpgradeRowId::World4, 4, &U::upgradeWorld4, &U::upgradeWorld4Step,
              {1.25e9f, 2.5e11f, 5e11f, 8.75e11f, 1.375e12f, 2e12f, 3e12f, 4.375e12f, 6.25e12f, 8.75e12f}));
    // The ninth price is below the eighth in the balance as made; kept so.
    t.push_back(world(UpgradeRowId::World5, 5, &U::upgradeWorld5, &U::upgradeWorld5Step,
                      {3.125e12f, 8.75e12f, 2.25e13f, 4.8125e13f, 8.9375e13f, 1.5e14f, 2.55e14f, 4.15625e14f,
                       1.5625e14f, 9.1875e14f}));
    t.push_back(world(UpgradeRowId::World6, 6, &U::upgradeWorld6, &U::upgradeWorld6Step,
                      {1e15f, 2e15f, 3e15f, 4e15f, 5e15f, 6e15f, 7e15f, 8e15f, 9e15f, 1e16f}));
    t.push_back(world(UpgradeRowId::World7, 7, &U::upgradeWorld7, &U::upgradeWorld7Step,
                      {3e16f, 6e16f, 9e16f, 1.6e17f, 2.5e17f, 3.6e17f, 4.9e17f, 6.4e17f, 8.1e17f, 1e18f}));
    // The text shows the saved capacity itself, not the counter, which merely counts purchases.
    // The capacity mark ties the two together: raise() moves both, and quote() calls the row
    // complete once the slots are full, even with prices left in the list.
    t.push_back(
        {.id = UpgradeRowId::WorldCapacity,
         .counter = &U::upgradeWorldCapacity,
         .prices = {25, 50, 150, 450},
         .nameKey = "up_world_capacity",
         .descKey = "up_world_capacity_desc",
         .effectKey = "up_world_capacity_val",
         .effectValue = [](const Data& d, const GameController&) { return number(d.maxCreaturesNum); },
         .extra = Extra::capacity});
    // The offset shows 5 before the first purchase and 10 after the fifth and last.
    t.push_back({.id = UpgradeRowId::X10Tap,
                 .counter = &U::upgradex10chance,
                 .prices = {30, 50, 90, 150, 300},
                 .nameKey = "up_x10chance",
                 .descKey = "up_x10chance_desc",
                 .effectKey = "up_x10chance_val",
                 .effectValue = levelPlus(&U::upgradex10chance, 5)});
    return t;
}

}  // namespace

// The static table is built once, even if several threads ask first at the same moment. The
// widget's constructor calls this and keeps the reference, so the table must not be changed later:
// growing the vector could move its entries.
const UpgradeRow& UpgradeRow::of(UpgradeRowId inId) {
    static const std::vector<UpgradeRow> table = buildTable();
    // An id beyond the table's end throws std::out_of_range here.
    const UpgradeRow& row = table.at(static_cast<std::size_t>(inId));
    // Checks just the entry asked for. If two neighbours were swapped, asking for either would
    // throw, while the other rows would still work.
    if (row.id != inId)
        throw std::logic_error("UpgradeRow table out of order: keep its entries in UpgradeRowId's order");
    return row;
}

// Returns the saved number unclamped; quote() deals with values below zero or past the last price.
int UpgradeRow::level(const Data& inData) const {
    return inData.upgradesData.*counter;
}

// Sets no upper limit on the counter, so callers must first check that the row is not complete.
// The change is made in the record in memory; saving is left to others.
void UpgradeRow::raise(Data& inData) const {
    inData.upgradesData.*counter += 1;
    // The capacity grows with the counter but stops at SLOTS: with 20 slots, 19 becomes 20 and 20
    // stays 20, though the counter still rises.
    if (extra == Extra::capacity)
        inData.maxCreaturesNum = std::min(inData.maxCreaturesNum + 1, GameController::SLOTS);
}
