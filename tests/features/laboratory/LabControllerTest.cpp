/*
 * Tests the laboratory inside a whole game scene. start() seeds a saved record, builds a
 * BoardWorld from it, runs two frames and hands out the lab controller and the HUD, so it has to
 * run before a test uses them. From there a test changes the record or the clock, calls the
 * controller or runs a frame, and reads the HUD's texts and visible objects. The upgrade tests put
 * upgrade components on objects in the same scene and check that they read and raise levels in the
 * same record.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/incubator/IncubatorController.h"
#include "features/incubator/IncubatorManager.h"
#include "features/incubator/IncubatorModel.h"
#include "features/inventory/Item.h"
#include "features/laboratory/LabController.h"
#include "features/laboratory/LabUpgradeADNKIncome.h"
#include "features/laboratory/LabUpgradeBoostIncubationSpeed.h"
#include "features/laboratory/LabUpgradeCheaperResearch.h"
#include "features/laboratory/LabUpgradeGoldIncome.h"
#include "features/laboratory/LabUpgradeLowerPrice.h"
#include "features/laboratory/LabUpgradeShuttleFuel.h"
#include "features/laboratory/LabUpgradeShuttleSpeed.h"
#include "game/audio_text/Localizator.h"
#include "game/framework/GrandManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using UiReads::shown;
using UiReads::textOf;
using Vellicor::Localizator;
using Vellicor::Models::PersistentData;
using Vellicor::Observer::MailEnum;

constexpr std::int64_t kStart = 1'767'225'600;  // the test runtime's clock at its start

// Incubator i of a seeded record: the list has its nine entries, incubator 0 unlocked, as a started
// game leaves it.
IncubatorModel& slot(PersistentData& d, std::size_t i) {
    // Only a short list is resized, so incubators filled by earlier calls keep their data. Once
    // nine entries exist, further calls move nothing and returned references stay valid.
    if (d.incubatorEggs.size() < 9) d.incubatorEggs.resize(9);
    d.incubatorEggs[0].unlocked = true;
    return d.incubatorEggs[i];
}

void eggs(PersistentData& d, BiomeEnum inBiome, int inCount) {
    for (int i = 0; i < inCount; ++i) {
        Item egg(ItemEnum::EGG, 1);
        egg.evoLevel = static_cast<int>(inBiome);
        d.inventory.Add(egg);
    }
}

// The laboratory of a game scene whose record the test seeds.
class LabControllerTest : public ::testing::Test {
protected:
    // Owns the scene that lab and hud point into; both pointers are stale once it is reset, until
    // start sets them again.
    std::unique_ptr<BoardWorld> board;
    LabController* lab = nullptr;
    UIIngame* hud = nullptr;

    void start(const BoardWorld::Seed& inSeed = {}) {
        // Ends the old scene before the next is built; the assignment below would otherwise
        // construct the new one while the old is still alive. The badge test starts twice.
        board.reset();
        // A record of this version: an older one would have its incubators and eggs migrated.
        board = std::make_unique<BoardWorld>([inSeed](PersistentData& d) {
            d.lastOpenedVersion = PersistentData::RunningAppVersion();
            // An empty std::function throws when called, so a test without a seed skips this. The
            // seed runs after the version is set and could override it.
            if (inSeed) inSeed(d);
        });
        board->frames(2);
        lab = board->gc()._labController.get();
        hud = board->gc()._uiIngame.get();
        ASSERT_TRUE(lab && hud);
    }
};

// ---- the upgrades ----

struct UpgradeCase {
    std::string name;
    std::function<LabUpgradeBase&(Engine::GameObject&)> add;
    std::function<int(const PersistentData&)> level;
    float value;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.name;
}

// Every saved upgrade level, in one list.
std::vector<int> levels(const PersistentData& d) {
    // Listed by hand: an upgrade level missing here would escape the check that nothing else
    // moved. The incubation time has three levels, one per biome.
    return {d.labUpgradeADNKIncome,        d.labUpgradeGoldIncome,        d.labUpgradeLowerPrice,
            d.labUpgradeCheaperResearch,   d.labUpgradeShuttleFuel,       d.labUpgradeShuttleSpeed,
            d.labUpgradeIncubationTime[0], d.labUpgradeIncubationTime[1], d.labUpgradeIncubationTime[2]};
}

// WithParamInterface adds just the parameter, as the fixture already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class LabUpgrades : public LabControllerTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(LabUpgrades, EachReadsAndRaisesItsOwnSavedLevelWithTheDefaultPrices) {
    const UpgradeCase& c = GetParam();
    // The non-zero levels make it visible when the desert incubation or gold income upgrade reads
    // a field that is not its own.
    start([](PersistentData& d) {
        d.labUpgradeIncubationTime = {0, 2, 0};
        d.labUpgradeGoldIncome = 4;
    });
    Engine::GameObject& holder = Engine::Runtime::current().createObject("Upgrade");
    LabUpgradeBase& upgrade = c.add(holder);
    // Set before the refresh because the incubation upgrade picks its level by biome; desert is
    // index 1 in the saved levels.
    upgrade.biomeType = BiomeEnum::DESERT;
    const std::vector<int> before = levels(board->data());
    const int own = c.level(board->data());
    upgrade.RefreshWidget();
    EXPECT_EQ(upgrade.upgradeName, c.name);
    EXPECT_EQ(upgrade.currentLevel, own);
    EXPECT_EQ(upgrade.maxLevel, 10);
    EXPECT_EQ(upgrade.cost, LabUpgradeBase::DEFAULT_COST);
    EXPECT_EQ(upgrade.gemCost, LabUpgradeBase::DEFAULT_GEM_COST);
    EXPECT_FLOAT_EQ(upgrade.upgradeValue, c.value);

    upgrade.ApplyUpgrade();
    EXPECT_EQ(c.level(board->data()), own + 1);
    // Nothing else moved: the nine levels together rose by one.
    const std::vector<int> after = levels(board->data());
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        changed += after[i] - before[i];
    EXPECT_EQ(changed, 1);
}

template <class U>
std::function<LabUpgradeBase&(Engine::GameObject&)> adds() {
    // The return type is written out since a deduced one would drop the reference and return a
    // copy of U.
    return [](Engine::GameObject& o) -> LabUpgradeBase& { return o.AddComponent<U>(); };
}

INSTANTIATE_TEST_SUITE_P(
    Laboratory, LabUpgrades,
    ::testing::Values(UpgradeCase{"ADNK_income", adds<LabUpgradeADNKIncome>(),
                                  [](const PersistentData& d) { return d.labUpgradeADNKIncome; }, 10.0f},
                      UpgradeCase{"incubation_speed", adds<LabUpgradeBoostIncubationSpeed>(),
                                  [](const PersistentData& d) { return d.labUpgradeIncubationTime[1]; },
                                  1.0f},
                      UpgradeCase{"cheaper_research", adds<LabUpgradeCheaperResearch>(),
                                  [](const PersistentData& d) { return d.labUpgradeCheaperResearch; }, 3.0f},
                      UpgradeCase{"gold_income", adds<LabUpgradeGoldIncome>(),
                                  [](const PersistentData& d) { return d.labUpgradeGoldIncome; }, 10.0f},
                      UpgradeCase{"lower_price", adds<LabUpgradeLowerPrice>(),
                                  [](const PersistentData& d) { return d.labUpgradeLowerPrice; }, 5.0f},
                      UpgradeCase{"shuttle_fuel", adds<LabUpgradeShuttleFuel>(),
                                  [](const PersistentData& d) { return d.labUpgradeShuttleFuel; }, 5.0f},
                      UpgradeCase{"shuttle_speed", adds<LabUpgradeShuttleSpeed>(),
                                  [](const PersistentData& d) { return d.labUpgradeShuttleSpeed; }, 0.5f}),
    UiReads::caseName<UpgradeCase>);

TEST_F(LabControllerTest, AnUpgradeWithFivePricesOfItsOwnKeepsThemAndEndsAtLevelFive) {
    start();
    LabUpgradeGoldIncome& upgrade =
        Engine::Runtime::current().createObject("Upgrade").AddComponent<LabUpgradeGoldIncome>();
    // Given before the refresh, which fills in default prices just for empty tables and takes
    // maxLevel from the number of prices.
    upgrade.cost = {1, 2, 3, 4, 5};
    upgrade.RefreshWidget();
    EXPECT_EQ(upgrade.maxLevel, 5);
    EXPECT_EQ(upgrade.cost, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(upgrade.gemCost, LabUpgradeBase::DEFAULT_GEM_COST) << "the empty table still gets its default";
}

TEST_F(LabControllerTest, TheResearchDiscountIsThreePercentALevelAndNeverBelowNothing) {
    start();
    PersistentData& d = board->data();
    struct Case {
        int level;
        int table;
        float dna;
        int gems;
    };
    // Level 10 takes 30 percent off: 15 gives 10.5 DNA but 10 gems, as gem prices are whole
    // numbers. Level 40 would take off 120 percent, so the price is held at zero.
    for (const Case& c : {Case{0, 1000, 1000.0f, 1000}, Case{10, 1000, 700.0f, 700}, Case{10, 15, 10.5f, 10},
                          Case{5, 250, 212.5f, 212}, Case{40, 1000, 0.0f, 0}}) {
        SCOPED_TRACE(c.level);
        d.labUpgradeCheaperResearch = c.level;
        EXPECT_FLOAT_EQ(LabUpgradeCheaperResearch::dnaPrice(d, c.table), c.dna);
        EXPECT_EQ(LabUpgradeCheaperResearch::gemPrice(d, c.table), c.gems);
    }
}

// ---- the laboratory on the zoo's HUD ----

TEST_F(LabControllerTest, TheMultiplierTextRoundsTheZoosBoostHalvesToEven) {
    start();
    struct Case {
        // A fraction shown as a percentage. 0.125 and 0.375 are exact in binary, so 12.5 and 37.5
        // are true halves: they go to the even neighbours 12 and 38, where rounding halves up
        // would give 13.
        float boost;
        const char* shown;
    };
    // Three level-1 aliens and one of level 3 boost by 0.1 x 3 + 0.4.
    for (const Case& c :
         {Case{0.1f * 3 + 0.4f, "70"}, Case{0.125f, "12"}, Case{0.375f, "38"}, Case{0.0f, "0"}}) {
        SCOPED_TRACE(c.shown);
        board->gc().mCPSBoost = c.boost;
        lab->RefreshLab();
        EXPECT_EQ(textOf(hud->labMultiplierText), Localizator::GetLocFormat("ui_lab_multiplier", {c.shown}));
    }
}

TEST_F(LabControllerTest, TheBadgeWaitsForAFinishedEggOrASwampEggWithAFreeIncubator) {
    for (const int swampEggs : {0, 1}) {
        SCOPED_TRACE(swampEggs);
        start([swampEggs](PersistentData& d) {
            // Incubator 0 is busy for ten more hours and incubator 1 is free in both rounds, so
            // the swamp egg is the one difference; the two desert eggs do not bring up the badge.
            slot(d, 0) = {kStart + 10 * 3600, true, 1, true, BiomeEnum::DESERT};
            slot(d, 1).unlocked = true;
            eggs(d, BiomeEnum::DESERT, 2);
            eggs(d, BiomeEnum::SWAMP, swampEggs);
        });
        Engine::GameObject* badge = hud->icoNewLab.get();
        ASSERT_TRUE(badge);
        badge->SetActive(false);
        lab->RefreshLab();
        EXPECT_EQ(shown(hud->icoNewLab), swampEggs > 0);
        EXPECT_TRUE(shown(lab->eggObject));
    }
}

TEST_F(LabControllerTest, WithoutAnEggTheTimerReadsInactiveAndTheZoosEggIsHidden) {
    start();
    lab->RefreshLab();
    board->frames(1);
    EXPECT_EQ(textOf(hud->zooEggTimerText), Localizator::GetLoc("ui_lab_incubator_inactive"));
    EXPECT_FALSE(shown(lab->eggObject));
}

TEST_F(LabControllerTest, TheTimerCountsDownTheFirstEggAndThenReadsReady) {
    start([](PersistentData& d) {
        // Ends 3605 seconds after the start, read as 1:00:05; incubator 1 would show 2:00:00.
        slot(d, 0) = {kStart + 3600 + 5, true, 1, true, BiomeEnum::SWAMP};
        slot(d, 1) = {kStart + 7200, true, 0, true, BiomeEnum::GRASS};
    });
    board->frames(1);
    EXPECT_EQ(textOf(hud->zooEggTimerText), "1:00:05");
    // One second past the first egg's end; the other still has 3594 seconds to go, and the text
    // must not move on to it.
    board->test.clock().set(static_cast<double>(kStart + 3600 + 6));
    board->frames(1);
    EXPECT_EQ(textOf(hud->zooEggTimerText), Localizator::GetLoc("ui_lab_incubator_ready"));
}

TEST_F(LabControllerTest, ACameraMoveTowardsAPointOutsideTheZooStopsAtItsEdge) {
    start();
    ASSERT_TRUE(lab->zooCameraBounds);
    const Engine::Bounds area = lab->zooCameraBounds->bounds();
    // Only x lies outside, by 50 units, so the camera must stop at the right edge while y arrives
    // unchanged.
    lab->biomesPos[0] = {area.max().x + 50.0f, area.center.y};
    lab->MoveCameraToBiome(0);
    const Engine::Vector3 at = Engine::Camera::main()->transform().position();
    EXPECT_FLOAT_EQ(at.x, area.max().x);
    EXPECT_FLOAT_EQ(at.y, area.center.y);
    EXPECT_FLOAT_EQ(at.z, -10.0f);
}

TEST_F(LabControllerTest, ThreeLevelUpsShowThreeStepsAndSendThreeRefreshesAndTheTopLevelStays) {
    start();
    Listen refreshes(MailEnum::BIOME_REFRESH);
    for (int i = 0; i < 3; ++i)
        lab->LevelUpBiome(static_cast<int>(BiomeEnum::SWAMP));
    EXPECT_EQ(board->data().biomeLevel[0], 3);
    EXPECT_EQ(refreshes.mails().size(), 3u);
    // Level 3 shows the steps at index 0 to 2. The desert list is read with the same index, so it
    // must be at least as long as the swamp one.
    for (std::size_t i = 0; i < lab->biomeStatesSwamp.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown(lab->biomeStatesSwamp[i]), i < 3);
        EXPECT_FALSE(shown(lab->biomeStatesDesert[i]));
    }
    // Written straight into the record, which sends no mail, so the count of three remains the
    // baseline for the call at the top.
    board->data().biomeLevel[0] = lab->topBiomeLevel();
    lab->LevelUpBiome(0);
    EXPECT_EQ(board->data().biomeLevel[0], lab->topBiomeLevel());
    EXPECT_EQ(refreshes.mails().size(), 3u) << "nothing is sent at the top";
}

TEST_F(LabControllerTest, RefreshCountsTheUnlockedIncubatorsAndShowsTheStorageButtonWhileDNAIsStored) {
    start([](PersistentData& d) {
        // slot also unlocks incubator 0, which makes three with 3 and 7.
        slot(d, 3).unlocked = true;
        slot(d, 7).unlocked = true;
        d.alienDNAStored = 12.0f;
    });
    lab->RefreshLab();
    EXPECT_EQ(lab->incubatorsUnlocked, 3);
    EXPECT_TRUE(shown(hud->alienDNAStorageButton));
    board->data().alienDNAStored = 0.0f;
    lab->RefreshLab();
    EXPECT_FALSE(shown(hud->alienDNAStorageButton));
}

}  // namespace
