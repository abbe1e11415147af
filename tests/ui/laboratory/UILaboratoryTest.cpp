/*
 * Checks the laboratory window by seeding a player record, starting a whole game world on it and
 * calling the window's press handlers directly. Pressing an incubator selects it and refreshes its
 * panel, and the unlock, finish and hatch handlers take no index because they act on that
 * selection, so a press on an incubator comes first. Results are read back both from the shown
 * texts and buttons and from the record and the incubator controllers. Calling the handlers
 * directly also reaches them when their button is greyed out or hidden, so their own checks are
 * tested too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "features/incubator/IncubatorController.h"
#include "features/incubator/IncubatorManager.h"
#include "features/incubator/IncubatorModel.h"
#include "features/inventory/Item.h"
#include "features/laboratory/LabController.h"
#include "features/laboratory/LabStorageEggWidget.h"
#include "features/zoo/ZooCreatureModel.h"
#include "game/audio_text/Localizator.h"
#include "game/framework/GrandManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/UIIncubator.h"
#include "ui/laboratory/UIIncubatorWidget.h"
#include "ui/laboratory/UILaboratory.h"
#include "ui/laboratory/UIStorageDNA.h"
#include "ui/popups/UIMessageNoGems.h"

namespace {

using BoardTest::BoardWorld;
using UiReads::shown;
using UiReads::textOf;
using Vellicor::Localizator;
using Vellicor::Models::PersistentData;

constexpr std::int64_t kStart = 1'767'225'600;  // the test runtime's clock at its start
// Seconds in a day, which is also a full incubation: the finish price is the share of this span
// still to run.
constexpr std::int64_t kDay = 86400;

// Incubator i of a seeded record: the list has its nine entries, incubator 0 unlocked, as a started
// game leaves it.
IncubatorModel& slot(PersistentData& d, std::size_t i) {
    // Grows the list only when it is short, so entries seeded by earlier calls keep their values.
    // Assigning a whole entry to the returned slot 0 also overwrites the unlocked flag set here,
    // so such an initializer has to carry the flag itself.
    if (d.incubatorEggs.size() < 9) d.incubatorEggs.resize(9);
    d.incubatorEggs[0].unlocked = true;
    return d.incubatorEggs[i];
}

// A missing button counts as not interactable, so a positive check also proves that the button
// exists.
bool interactable(const Engine::Ref<Engine::Button>& inButton) {
    return inButton && inButton->interactable();
}

// Looks at the button's own active flag and ignores whether it can be pressed; a missing button
// counts as hidden.
bool buttonShown(const Engine::Ref<Engine::Button>& inButton) {
    return inButton && inButton->gameObject().activeSelf();
}

// An alien of a level: the zoo count weighs levels 1 to 4 as 1, 3, 7 and 15 hatches.
ZooCreatureModel alien(ZooCreatureEnum inType, int inLevel) {
    ZooCreatureModel m;
    m.type = inType;
    m.level = inLevel;
    return m;
}

// The laboratory window open over a seeded record.
class LaboratoryWindow : public ::testing::Test {
protected:
    std::unique_ptr<BoardWorld> board;
    UIIngame* hud = nullptr;
    UILaboratory* window = nullptr;

    // Has to return void because ASSERT_TRUE returns from the function it stands in. May be called
    // several times in one test; each call starts a new world and replaces hud and window, so
    // references taken from the earlier window must not be kept.
    void open(const BoardWorld::Seed& inSeed = {}) {
        // make_unique finishes the new world before the assignment would destroy the old one.
        // Without this reset two worlds would be alive at once, while the managers are reached
        // through static GrandManager calls.
        board.reset();
        // A record of this version: an older one would have its incubators and eggs migrated.
        board = std::make_unique<BoardWorld>([inSeed](PersistentData& d) {
            // Set before the seed runs, so a test can still choose another version in its own
            // seed. An empty seed is skipped.
            d.lastOpenedVersion = PersistentData::RunningAppVersion();
            if (inSeed) inSeed(d);
        });
        board->frames(2);
        hud = board->gc()._uiIngame.get();
        ASSERT_TRUE(hud);
        window = hud->uiLaboratory.get();
        ASSERT_TRUE(window);
        hud->ShowLaboratory();
        board->frames(1);
    }
    PersistentData& data() { return board->data(); }
    // Asks the manager on each call, so it follows the world that is open now. The index counts
    // from 0, and at() throws when it is out of range.
    IncubatorController& incubator(int i) {
        return *Vellicor::Managers::GrandManager::Incubator().getAll().at(static_cast<std::size_t>(i));
    }
    bool noGemsShown() { return hud->uiMessageNoGems && hud->uiMessageNoGems->IsActive(); }
};

TEST_F(LaboratoryWindow, TheGemPriceOfAnUnlockFollowsHowManyAreUnlockedWhicheverIncubatorItIs) {
    open([](PersistentData& d) { d.gems = 20000; });
    // Selecting an incubator only shows its price and buys nothing, so all three read the first
    // step of the ladder while incubator 0 alone is unlocked.
    for (const int ind : {1, 3, 5}) {
        window->OnIncubatorPressed(ind);
        EXPECT_EQ(textOf(window->unlockIncubatorPriceText), "500") << ind;
    }
    // Buys incubator 4 out of turn: 20000 - 500 leaves 19500. The next price is then 750 for the
    // others, which shows that the count of unlocked incubators sets it and not the index.
    window->OnIncubatorPressed(4);
    window->OnIncubatorUnlockGemsPressed();
    EXPECT_TRUE(incubator(4).unlocked());
    EXPECT_EQ(data().GemsTotal(), 19500);
    for (const int ind : {1, 2, 3, 5}) {
        window->OnIncubatorPressed(ind);
        EXPECT_EQ(textOf(window->unlockIncubatorPriceText), "750") << ind;
    }
}

TEST_F(LaboratoryWindow, AnUnlockPriceIsTakenFromTheLadderEvenWhenTheRecordUnlockedMoreThanItHas) {
    // A record whose incubators 0 to 4 and 6 to 8 are all unlocked: eight, past the ladder's five steps.
    open([](PersistentData& d) {
        d.gems = 6000;
        for (int i = 0; i < 9; ++i)
            slot(d, static_cast<std::size_t>(i)).unlocked = i != 5;
    });
    // With eight unlocked the price stays at the ladder's last step, 5000, instead of reading past
    // its end; 6000 - 5000 leaves 1000.
    window->OnIncubatorPressed(5);
    EXPECT_EQ(textOf(window->unlockIncubatorPriceText), "5000");
    window->OnIncubatorUnlockGemsPressed();
    EXPECT_TRUE(incubator(5).unlocked());
    EXPECT_EQ(data().GemsTotal(), 1000);
}

TEST_F(LaboratoryWindow, TooFewGemsForAnUnlockOpenTheNoGemsPopupAndChangeNothing) {
    // One gem below the first step of 500, the closest balance that must still be refused.
    open([](PersistentData& d) { d.gems = 499; });
    window->OnIncubatorPressed(1);
    window->OnIncubatorUnlockGemsPressed();
    EXPECT_FALSE(incubator(1).unlocked());
    EXPECT_EQ(data().GemsTotal(), 499);
    EXPECT_TRUE(noGemsShown());
}

TEST_F(LaboratoryWindow, IncubatorTwoOpensAtFiftyHatchesAndIsNotForSaleOnceTheRuleIsMet) {
    // 15 x 3 + 3 + 1 = 49 hatches, spread over the three biomes.
    open([](PersistentData& d) {
        d.gems = 5000;
        d.zooCreatures = {alien(ZooCreatureEnum::cat, 4), alien(ZooCreatureEnum::razavr, 4),
                          alien(ZooCreatureEnum::owlcat, 4), alien(ZooCreatureEnum::manta, 2),
                          alien(ZooCreatureEnum::snail, 1)};
    });
    window->OnIncubatorPressed(2);
    EXPECT_EQ(textOf(window->unlockProgressText), "49/50");
    EXPECT_EQ(textOf(window->unlockBiomeInfoText),
              Localizator::GetLocFormat("lab_incubator_hatch_lock", {"50"}));
    EXPECT_TRUE(shown(window->unlockGemsFrame));
    EXPECT_FALSE(interactable(window->unlockButton));
    // The button is greyed out at 49 of 50, but the handler is called anyway and has to refuse by
    // itself.
    window->OnIncubatorUnlockPressed();
    EXPECT_FALSE(incubator(2).unlocked()) << "the progress unlock checks the rule itself";

    // A level 1 alien adds one hatch, 49 + 1 = 50. The record is changed behind the window's back,
    // so the incubator is pressed again to refresh the panel before it is read.
    data().zooCreatures.push_back(alien(ZooCreatureEnum::tukan, 1));
    window->OnIncubatorPressed(2);
    EXPECT_EQ(textOf(window->unlockProgressText), "50/50");
    EXPECT_FALSE(shown(window->unlockGemsFrame));
    EXPECT_TRUE(interactable(window->unlockButton));
    // The gem frame is hidden by now, and the handler behind it must refuse as well, or the player
    // would pay 500 gems for a free unlock.
    window->OnIncubatorUnlockGemsPressed();
    EXPECT_FALSE(incubator(2).unlocked());
    EXPECT_EQ(data().GemsTotal(), 5000) << "no gems for what the progress gives free";
    window->OnIncubatorUnlockPressed();
    EXPECT_TRUE(incubator(2).unlocked());
    EXPECT_EQ(data().GemsTotal(), 5000);
    EXPECT_FALSE(shown(window->panelIncubatorManage));
}

TEST_F(LaboratoryWindow, TheBiomeIncubatorsFollowTheirBiomesLevel) {
    for (const int level : {4, 5}) {
        SCOPED_TRACE(level);
        // Opens a fresh world for each level. The list is indexed by biome with the desert at 1,
        // so only the desert's level varies: 4 shows 4/5 and keeps the button grey, 5 shows 5/5
        // and enables it.
        open([level](PersistentData& d) { d.biomeLevel = {0, level, 0}; });
        window->OnIncubatorPressed(4);
        EXPECT_EQ(textOf(window->unlockProgressText), std::to_string(level) + "/5");
        EXPECT_EQ(textOf(window->unlockBiomeInfoText),
                  Localizator::GetLocFormat("lab_incubator_level_lock",
                                            {Localizator::GetLoc("lab_biome_DESERT"), "5"}));
        EXPECT_EQ(interactable(window->unlockButton), level >= 5);
    }
}

// ---- finishing early and hatching ----

TEST_F(LaboratoryWindow, AFinishAtThreeQuartersCostsTheLastQuarterAndAFinishedEggOffersTheHatch) {
    open([](PersistentData& d) {
        d.gems = 1000;
        // The first value is the time the egg is ready. A quarter of a day is left of a full day,
        // so 21600 / 86400 = 0.25 of the full cost is due.
        slot(d, 1) = {kStart + kDay / 4, true, 0, true, BiomeEnum::GRASS};
        slot(d, 0).countOpened = 1;  // the free finish is gone
    });
    window->OnIncubatorPressed(1);
    // Rounded up to whole gems, so a started gem is charged in full: a full cost of 10 would give
    // 2.5 and charge 3.
    const int price = static_cast<int>(std::ceil(0.25 * window->boostCost));
    EXPECT_EQ(window->boostPrice(), price);
    EXPECT_EQ(textOf(window->boostPriceText), std::to_string(price));
    EXPECT_TRUE(buttonShown(window->boostButton));
    EXPECT_FALSE(buttonShown(window->hatchButton));
    EXPECT_FALSE(buttonShown(window->boostButtonFree));
    window->OnBoostPressed();
    EXPECT_EQ(data().GemsTotal(), 1000 - price);
    EXPECT_TRUE(incubator(1).isFinished());
    EXPECT_FALSE(buttonShown(window->boostButton));
    EXPECT_TRUE(buttonShown(window->hatchButton));
    EXPECT_EQ(textOf(window->incubatorTimerText), Localizator::GetLoc("ui_lab_incubator_ready"));

    // The finish button is hidden once the egg is ready, but a late press can still reach the
    // handler, and it must not charge a second time.
    window->OnBoostPressed();
    EXPECT_EQ(data().GemsTotal(), 1000 - price) << "a finished egg is not paid for again";
}

TEST_F(LaboratoryWindow, TooFewGemsForAFinishChangeNothing) {
    open([](PersistentData& d) {
        d.gems = 1;
        // A whole day is left, so the full boostCost is due, and the single gem does not cover it.
        slot(d, 0) = {kStart + kDay, true, 1, true, BiomeEnum::SWAMP};
    });
    window->OnIncubatorPressed(0);
    window->OnBoostPressed();
    EXPECT_TRUE(noGemsShown());
    EXPECT_EQ(data().GemsTotal(), 1);
    EXPECT_FALSE(incubator(0).isFinished());
}

TEST_F(LaboratoryWindow, TheFreeFinishIsOfferedOnIncubatorZeroUntilTheFirstHatch) {
    open([](PersistentData& d) {
        // Put in ten seconds ago: a finish takes the whole day off and leaves them ten seconds past.
        slot(d, 0) = {kStart + kDay - 10, true, 0, true, BiomeEnum::SWAMP};
        slot(d, 1) = {kStart + kDay - 10, true, 0, true, BiomeEnum::SWAMP};
    });
    // Both incubators hold the same egg with the same time left, so only the index can explain why
    // the free finish is refused here and given on incubator 0.
    window->OnIncubatorPressed(1);
    EXPECT_FALSE(buttonShown(window->boostButtonFree));
    window->OnBoostFreePressed();
    EXPECT_FALSE(incubator(1).isFinished()) << "not offered there, not given";
    window->OnIncubatorPressed(0);
    EXPECT_TRUE(buttonShown(window->boostButtonFree));
    window->OnBoostFreePressed();
    EXPECT_TRUE(incubator(0).isFinished());

    // The hatch is counted on incubator 1 while incubator 0 is looked at: a hatch in another
    // incubator ends the free offer too.
    data().incubatorEggs[1].countOpened = 1;
    window->OnIncubatorPressed(0);
    EXPECT_FALSE(buttonShown(window->boostButtonFree));
}

TEST_F(LaboratoryWindow, AHatchOfAnUnfinishedEggLeavesItButClosesTheWindow) {
    open([](PersistentData& d) { slot(d, 0) = {kStart + kDay, true, 1, true, BiomeEnum::SWAMP}; });
    window->OnIncubatorPressed(0);
    // The egg has a full day to go, so it must survive the press. The window closes all the same,
    // so closing is no sign that a hatch took place.
    window->OnHatchPressed();
    EXPECT_TRUE(incubator(0).hasEgg());
    EXPECT_FALSE(window->IsActive());
}

TEST_F(LaboratoryWindow, TheEntriesShowLocksEggsTimersAndTheReadyMark) {
    open([](PersistentData& d) {
        // Covers the four states an entry can show here: 0 is running with an hour left, 1 was
        // ready ten seconds ago, 2 is unlocked but empty, and 3 is left locked.
        slot(d, 0) = {kStart + 3600, true, 1, true, BiomeEnum::DESERT};
        slot(d, 1) = {kStart - 10, true, 0, true, BiomeEnum::GRASS};
        slot(d, 2).unlocked = true;
    });
    window->RefreshLaboratory();
    const auto entry = [this](int i) -> UIIncubatorWidget& {
        return *window->incubators.at(static_cast<std::size_t>(i));
    };
    EXPECT_EQ(textOf(entry(0).timerText), "1:00:00");
    EXPECT_TRUE(shown(entry(0).boostImage));
    // The egg pictures are indexed by biome, and the desert is 1.
    EXPECT_EQ(entry(0).eggImage->sprite(), window->eggImages[1]);
    EXPECT_EQ(textOf(entry(1).timerText), Localizator::GetLoc("ui_lab_incubator_ready"));
    EXPECT_TRUE(shown(entry(1).readyImage));
    EXPECT_FALSE(shown(entry(1).boostImage));
    EXPECT_EQ(textOf(entry(2).timerText), Localizator::GetLoc("ui_lab_incubator_inactive"));
    EXPECT_FALSE(entry(2).eggImage->gameObject().activeSelf());
    EXPECT_FALSE(shown(entry(2).frameLock));
    EXPECT_TRUE(shown(entry(3).frameLock));
}

// ---- the stored eggs ----

TEST_F(LaboratoryWindow, AStoredEggGoesIntoTheFirstFreeIncubatorAndTheWindowReturnsToItsIncubators) {
    open([](PersistentData& d) {
        Item egg(ItemEnum::EGG, 1);
        // A stored egg keeps its biome in evoLevel. The desert is 1, which is why the count
        // further down is asked for with 1 and the desert widget is storages entry 1.
        egg.evoLevel = static_cast<int>(BiomeEnum::DESERT);
        d.inventory.Add(egg);
    });
    window->OnSwitchButton(1);
    EXPECT_TRUE(shown(window->panelStorage));
    LabStorageEggWidget& desert = *window->storages.at(1);
    LabStorageEggWidget& swamp = *window->storages.at(0);
    EXPECT_EQ(textOf(window->eggCountText), "1");
    EXPECT_TRUE(interactable(desert.putEggButton));
    EXPECT_FALSE(interactable(swamp.putEggButton));
    EXPECT_EQ(textOf(swamp.infoText), Localizator::GetLoc("ui_lab_no_put_egg"));
    EXPECT_EQ(textOf(desert.infoText), Localizator::GetLoc("ui_lab_put_egg"));
    // Incubator 0 is unlocked and empty, so it takes the egg. The egg has to leave the inventory
    // in the same step, or it would exist twice.
    desert.OnPutPressed();
    EXPECT_TRUE(incubator(0).hasEgg());
    EXPECT_EQ(incubator(0).typeEgg(), BiomeEnum::DESERT);
    EXPECT_EQ(data().inventory.getItemCount(ItemEnum::EGG, 1), 0);
    EXPECT_TRUE(shown(window->panelIncubator));
    EXPECT_FALSE(shown(window->panelStorage));
}

TEST_F(LaboratoryWindow, AnEggWithNoFreeIncubatorSaysSoAndStaysStored) {
    open([](PersistentData& d) {
        // Fills the one unlocked incubator, so none is free although the others hold no egg.
        slot(d, 0) = {kStart + kDay, true, 1, true, BiomeEnum::SWAMP};
        // With evoLevel left alone the egg belongs to the swamp, biome 0, so it is counted with 0
        // below.
        Item egg(ItemEnum::EGG, 1);
        d.inventory.Add(egg);
    });
    window->OnSwitchButton(1);
    LabStorageEggWidget& swamp = *window->storages.at(0);
    EXPECT_FALSE(interactable(swamp.putEggButton));
    EXPECT_EQ(textOf(swamp.infoText), Localizator::GetLoc("ui_lab_no_incubators"));
    // The press must not take the egg out of the inventory when there is nowhere to put it.
    swamp.OnPutPressed();
    EXPECT_EQ(data().inventory.getItemCount(ItemEnum::EGG, 0), 1);
}

// ---- the alien DNA storage and the older incubator window ----

TEST_F(LaboratoryWindow, TheStoragePaysTheStoredDNAWithItsBonusAndEmpties) {
    open([](PersistentData& d) {
        d.alienDNAStored = 1000.0f;
        d.alienDNA = 5.0f;
        // Income level 3 gives a 30% bonus: 1000 stored pays 1300, and with the 5 already owned
        // the balance becomes 1305. The bonus applies to the stored DNA only.
        d.labUpgradeADNKIncome = 3;
    });
    window->Hide();
    UIStorageDNA& storage = *hud->uiStorageDNA;
    storage.Show();
    board->frames(1);
    EXPECT_EQ(textOf(storage.dnaValueText), "1300 (+30%)");
    storage.OnGetPressed();
    board->frames(1);
    EXPECT_FLOAT_EQ(data().alienDNA, 1305.0f);
    EXPECT_FLOAT_EQ(data().alienDNAStored, 0.0f);
    EXPECT_FALSE(storage.IsActive());
}

TEST_F(LaboratoryWindow, TheOlderIncubatorWindowLocksTheTanksTheRecordHasLocked) {
    open([](PersistentData& d) {
        // Six tanks, of which indices 0 and 2 are unlocked. The scene names its tanks from 1, so
        // these are Tank_1 and Tank_3, and the frames of 2, 4, 5 and 6 must show.
        d.incubator.tanks.assign(6, {});
        d.incubator.tanks[0].unlocked = true;
        d.incubator.tanks[2].unlocked = true;
    });
    window->Hide();
    hud->ShowIncubator();
    board->frames(1);
    UIIncubator& older = *hud->uiIncubator;
    ASSERT_TRUE(older.IsActive());
    for (int id = 1; id <= 6; ++id) {
        const Engine::Transform* frame =
            older.tanksContainer->transform().Find("Tank_" + std::to_string(id) + "/LockedFrame");
        ASSERT_TRUE(frame) << id;
        EXPECT_EQ(frame->gameObject().activeSelf(), id != 1 && id != 3) << id;
    }
}

}  // namespace
