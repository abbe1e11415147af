/*
 * Checks the alien research window: levelling up a biome, researching single aliens and buying
 * laboratory upgrades, with DNA or gems. A test seeds a record, opens the window on one biome's
 * page, finds a row by its object name and calls its handlers directly, so a refusal has to come
 * from the handler and not from a greyed button. The tests of refusals compare level and balances
 * with their seeded values, and two of the purchases are also read back from the saved record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/laboratory/LabController.h"
#include "features/laboratory/LabUpgradeBase.h"
#include "features/laboratory/LabUpgradeCheaperResearch.h"
#include "features/zoo/ZooCreatureModel.h"
#include "game/audio_text/Localizator.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/UIAlienResearchWidget.h"
#include "ui/laboratory/UILabResearchWidgetBase.h"
#include "ui/laboratory/UIResearchAlien.h"
#include "ui/popups/UIMessageNoGems.h"

namespace {

using BoardTest::BoardWorld;
using UiReads::shown;
using UiReads::textOf;
using Vellicor::Localizator;
using Vellicor::Models::PersistentData;

// Sets only type and level; the model's other fields keep their defaults.
ZooCreatureModel alien(ZooCreatureEnum inType, int inLevel) {
    ZooCreatureModel m;
    m.type = inType;
    m.level = inLevel;
    return m;
}

// False for a missing button as well as for a greyed one.
bool interactable(const Engine::Ref<Engine::Button>& inButton) {
    return inButton && inButton->interactable();
}

bool buttonShown(const Engine::Ref<Engine::Button>& inButton) {
    return inButton && inButton->gameObject().activeSelf();
}

// The research window open on a biome's page over a seeded record.
class ResearchWindow : public ::testing::Test {
protected:
    std::unique_ptr<BoardWorld> board;
    UIIngame* hud = nullptr;
    UIResearchAlien* window = nullptr;

    // Builds the world, shows the window and only then switches to the page, since the biome's
    // number serves as the page index. It returns void because ASSERT_TRUE needs that.
    void open(const BoardWorld::Seed& inSeed, BiomeEnum inBiome) {
        // Destroys the old world first; otherwise it would still be alive while make_unique builds
        // the new one.
        board.reset();
        // A record of this version: an older one would have its incubators and eggs migrated.
        board = std::make_unique<BoardWorld>([inSeed](PersistentData& d) {
            d.lastOpenedVersion = PersistentData::RunningAppVersion();
            if (inSeed) inSeed(d);
        });
        board->frames(2);
        hud = board->gc()._uiIngame.get();
        ASSERT_TRUE(hud);
        window = hud->uiAlienResearch.get();
        ASSERT_TRUE(window);
        hud->ShowAlienResearch();
        window->OnSwitchButton(static_cast<int>(inBiome));
        board->frames(1);
    }
    PersistentData& data() { return board->data(); }
    // Finds a biome's page by its path in the window, so the biome is given by its upper-case
    // name, such as SWAMP, and not by its number.
    Engine::GameObject& page(const std::string& inBiome) {
        Engine::Transform* t = window->transform().Find("Page_" + inBiome + "/Content");
        EXPECT_TRUE(t) << inBiome;
        return t->gameObject();
    }
    // Looks for a direct child of the page's content by name and returns its component of type W.
    // The reference belongs to the open world and ends with it.
    template <class W>
    W& row(const std::string& inBiome, const std::string& inName) {
        Engine::Transform* t = page(inBiome).transform().Find(inName);
        EXPECT_TRUE(t) << inName;
        return *t->gameObject().GetComponent<W>();
    }
    bool noGemsShown() { return hud->uiMessageNoGems && hud->uiMessageNoGems->IsActive(); }
};

TEST_F(ResearchWindow, TheLevelUpAtTheDeepestDiscountCosts700DNAThatMustBeExceededOr10Gems) {
    open(
        [](PersistentData& d) {
            // Level 10 is the top of this upgrade, as the 2 of 10 in its row's level text shows
            // further down. The DNA and the gems are both seeded at exactly the price, to test
            // each limit.
            d.labUpgradeCheaperResearch = 10;
            d.alienDNA = 700.0f;
            d.gems = 10;
            d.zooCreatures = {alien(ZooCreatureEnum::cat, 1)};
        },
        BiomeEnum::SWAMP);
    const UIResearchAlien::LevelUp up = window->levelUp();
    EXPECT_FLOAT_EQ(up.dnaPrice, 700.0f);
    EXPECT_EQ(up.gemPrice, 10);
    EXPECT_EQ(textOf(window->upgradeCostText), "700");
    EXPECT_EQ(textOf(window->upgradeCostGemsText), "10");
    EXPECT_TRUE(shown(window->frameUpgrade));
    EXPECT_FALSE(interactable(window->biomeUpgradeButton)) << "exactly the price is not enough";
    // The DNA balance has to be greater than the price, so 700 against 700 is refused and nothing
    // changes.
    window->OnLevelUpPressed();
    EXPECT_EQ(data().biomeLevel[0], 0);
    EXPECT_FLOAT_EQ(data().alienDNA, 700.0f);

    // Gems follow the other rule: a balance equal to the price is enough, and 10 - 10 leaves 0.
    window->OnLevelUpGemsPressed();
    EXPECT_EQ(data().biomeLevel[0], 1);
    EXPECT_EQ(data().GemsTotal(), 0);
    EXPECT_FALSE(window->IsActive()) << "a level-up closes the window";
}

TEST_F(ResearchWindow, OneDNAMoreThanThePriceLevelsTheBiomeUpAndLeavesTheRest) {
    open(
        [](PersistentData& d) {
            d.labUpgradeCheaperResearch = 10;
            d.alienDNA = 701.0f;
            d.zooCreatures = {alien(ZooCreatureEnum::cat, 1)};
        },
        BiomeEnum::SWAMP);
    EXPECT_TRUE(interactable(window->biomeUpgradeButton));
    window->OnLevelUpPressed();
    EXPECT_EQ(data().biomeLevel[0], 1);
    // Compared with a tolerance because the price is worked out and subtracted in floating point;
    // 701 - 700 leaves about 1.
    EXPECT_NEAR(data().alienDNA, 1.0f, 1e-3f);
    // Reads the record back from storage, since the one in memory would show the new level even if
    // nothing had been saved.
    const auto saved = board->onDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->biomeLevel[0], 1) << "the level-up is saved";
}

TEST_F(ResearchWindow, TheLevelUpWaitsBehindItsLockForTheBiomesHatches) {
    open(
        [](PersistentData& d) {
            // DNA and gems are plentiful, so only the missing hatches, 3 of 6, can be the reason
            // for both refusals.
            d.alienDNA = 1e6f;
            d.gems = 100;
            d.biomeLevel = {3, 0, 0};  // level 3 asks for 6 hatches; a level-2 alien counts 3
            d.zooCreatures = {alien(ZooCreatureEnum::cat, 2)};
        },
        BiomeEnum::SWAMP);
    EXPECT_EQ(textOf(window->hatchedText), "3/6");
    EXPECT_TRUE(shown(window->biomeUpgradeLocker));
    EXPECT_FALSE(shown(window->frameUpgrade));
    window->OnLevelUpPressed();
    window->OnLevelUpGemsPressed();
    EXPECT_EQ(data().biomeLevel[0], 3);
    EXPECT_FLOAT_EQ(data().alienDNA, 1e6f);
    EXPECT_EQ(data().GemsTotal(), 100);
}

TEST_F(ResearchWindow, AtTheTopLevelOnlyTheCompleteFrameShows) {
    open(
        [](PersistentData& d) {
            // The list runs swamp, desert, grass, so this puts the grass biome at its top level of
            // 10, where the multiplier reads +100%.
            d.biomeLevel = {0, 0, 10};
            d.alienDNA = 1e9f;
        },
        BiomeEnum::GRASS);
    EXPECT_TRUE(shown(window->frameComplete));
    EXPECT_FALSE(shown(window->frameUpgrade));
    EXPECT_EQ(textOf(window->biomeLevelText), Localizator::GetLoc("lab_biome_level") + ": 10/10");
    EXPECT_EQ(textOf(window->biomeMultiplierText), Localizator::GetLoc("lab_dna_multiplier") + ": +100%");
    // There is no level 11 to buy, so the press must neither raise the level nor take DNA.
    window->OnLevelUpPressed();
    EXPECT_EQ(data().biomeLevel[2], 10);
    EXPECT_FLOAT_EQ(data().alienDNA, 1e9f);
}

// ---- the alien rows ----

TEST_F(ResearchWindow, AnAlienNotYetHatchedIsUnknownAndCannotBeResearched) {
    // The DNA is there so that a refusal can only come from the alien not being hatched yet.
    open([](PersistentData& d) { d.alienDNA = 1e7f; }, BiomeEnum::SWAMP);
    UIAlienResearchWidget& cat = row<UIAlienResearchWidget>("SWAMP", "Alien_cat");
    EXPECT_EQ(textOf(cat.levelText), "???");
    EXPECT_EQ(textOf(cat.bonusText), "0%");
    EXPECT_EQ(textOf(cat.nameText), Localizator::GetLoc("alien_unknown"));
    EXPECT_EQ(cat.alienImage->color(), Engine::Color::black());
    EXPECT_TRUE(shown(cat.frameLocker));
    cat.OnBuyPressed();
    // Entry 0 of zooUnlock is the cat, and 0 means not hatched. A purchase here would skip the
    // incubator.
    EXPECT_EQ(data().zooUnlock.at(0), 0) << "its first level comes from an incubator";
    EXPECT_FLOAT_EQ(data().alienDNA, 1e7f);
}

TEST_F(ResearchWindow, AResearchedAlienShowsItsBonusAndBuysItsNextLevel) {
    open(
        [](PersistentData& d) {
            // The cat is at level 3 of 4. The seeded 5,000,000 is exactly the price of the last
            // level and is held exactly by a float, so the balance can come out at 0.
            d.zooUnlock = {3, 0, 0, 0, 0, 0, 0, 0, 0};
            d.alienDNA = 5'000'000.0f;
        },
        BiomeEnum::SWAMP);
    UIAlienResearchWidget& cat = row<UIAlienResearchWidget>("SWAMP", "Alien_cat");
    EXPECT_EQ(textOf(cat.bonusText), Localizator::GetLoc("alien_income_bonus") + ": 40%");
    EXPECT_EQ(textOf(cat.levelText), Localizator::GetLocFormat("alien_lvl", {"3", "4"}));
    EXPECT_FALSE(shown(cat.frameLocker));
    // Unlike the biome level-up, which needs more DNA than its price, an alien row accepts a
    // balance equal to it.
    EXPECT_TRUE(interactable(cat.buyButton)) << "exactly the price is enough here";
    cat.OnBuyPressed();
    EXPECT_EQ(data().zooUnlock.at(0), 4);
    EXPECT_FLOAT_EQ(data().alienDNA, 0.0f);
    EXPECT_FALSE(buttonShown(cat.buyButton));
    EXPECT_FALSE(buttonShown(cat.buyGemsButton));
    EXPECT_TRUE(shown(cat.checkImage));
    // At level 4 both buttons are hidden and the check mark shows; a further press must not push
    // the level to 5.
    cat.OnBuyPressed();
    EXPECT_EQ(data().zooUnlock.at(0), 4);
}

TEST_F(ResearchWindow, AnAlienBuyWithTooLittleDNANeverTakesTheBalanceBelowZero) {
    open(
        [](PersistentData& d) {
            d.zooUnlock = {1, 0, 0, 0, 0, 0, 0, 0, 0};
            // Just too little for the step from level 1 to 2. The button is grey, and the handler
            // has to compare the price again before it subtracts.
            d.alienDNA = 49'999.0f;
        },
        BiomeEnum::SWAMP);
    UIAlienResearchWidget& cat = row<UIAlienResearchWidget>("SWAMP", "Alien_cat");
    EXPECT_FALSE(interactable(cat.buyButton));
    cat.OnBuyPressed();
    EXPECT_EQ(data().zooUnlock.at(0), 1);
    EXPECT_FLOAT_EQ(data().alienDNA, 49'999.0f);
}

// ---- the laboratory upgrade rows ----

TEST_F(ResearchWindow, AnUpgradeAtItsBiomesLevelIsLockedAndItsHandlersRefuse) {
    open(
        [](PersistentData& d) {
            // An upgrade can only be bought while its level is below its biome's level. Here both
            // are 2, so the row is locked and its text names biome level 3 as the one needed.
            d.biomeLevel = {0, 2, 0};
            d.labUpgradeGoldIncome = 2;
            d.alienDNA = 1e8f;
            d.gems = 1000;
        },
        BiomeEnum::DESERT);
    UILabResearchWidgetBase& gold = row<UILabResearchWidgetBase>("DESERT", "Lab_gold_income");
    EXPECT_TRUE(shown(gold.frameLocker));
    EXPECT_EQ(textOf(gold.frameLockerText), Localizator::GetLocFormat("lab_upgrade_level_lock", {"3"}));
    // Both balances are ample, so the lock alone must stop the DNA purchase and the gem purchase.
    gold.OnUpgradePressed();
    gold.OnUpgradeGemsPressed();
    EXPECT_EQ(data().labUpgradeGoldIncome, 2);
    EXPECT_FLOAT_EQ(data().alienDNA, 1e8f);
    EXPECT_EQ(data().GemsTotal(), 1000);
}

TEST_F(ResearchWindow, AnUpgradeBoughtWithGemsAtTheDiscountRaisesItsLevelAndIsSaved) {
    open(
        [](PersistentData& d) {
            // Swamp level 5 is above the upgrade's level 2, so the row is not locked.
            d.biomeLevel = {5, 0, 0};
            d.labUpgradeCheaperResearch = 2;
            d.gems = 100;
        },
        BiomeEnum::SWAMP);
    UILabResearchWidgetBase& cheaper = row<UILabResearchWidgetBase>("SWAMP", "Lab_cheaper_research");
    // Level 2: 50 gems at 6 % off.
    EXPECT_EQ(textOf(cheaper.costGemsText), "47");
    EXPECT_EQ(textOf(cheaper.levelText), Localizator::GetLocFormat("alien_lvl", {"2", "10"}));
    // The discount in force before the purchase applies: 50 less 6% is 47, and 100 - 47 leaves 53.
    cheaper.OnUpgradeGemsPressed();
    EXPECT_EQ(data().labUpgradeCheaperResearch, 3);
    EXPECT_EQ(data().GemsTotal(), 53);
    const auto saved = board->onDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->labUpgradeCheaperResearch, 3);
    // The expected price is computed after the purchase, so it already includes the discount of
    // level 3. This upgrade lowers its own next price, and a row refreshed too early would show
    // the old one.
    EXPECT_EQ(textOf(cheaper.costGemsText), std::to_string(LabUpgradeCheaperResearch::gemPrice(data(), 100)))
        << "the row shows the next level at the new discount";
}

TEST_F(ResearchWindow, TooFewGemsForAnUpgradeOpenTheNoGemsPopup) {
    open(
        [](PersistentData& d) {
            // The biome level keeps the row unlocked, so the gem check is reached and the 14 gems
            // are what fails.
            d.biomeLevel = {5, 0, 0};
            d.gems = 14;
        },
        BiomeEnum::SWAMP);
    UILabResearchWidgetBase& storage = row<UILabResearchWidgetBase>("SWAMP", "Lab_ADNK_income");
    storage.OnUpgradeGemsPressed();
    EXPECT_TRUE(noGemsShown());
    EXPECT_EQ(data().labUpgradeADNKIncome, 0);
    EXPECT_EQ(data().GemsTotal(), 14);
}

}  // namespace
