/*
 * Shows one biome's research page and sells that biome's next level for alien DNA or gems.
 * currentBiome is the shared state: OnSwitchButton sets it, and levelUp() turns it into a fresh
 * snapshot of level, hatches and prices. RefreshWidgets draws from that snapshot, and both press
 * handlers take a new one before paying. After a successful payment they meet in levelUpBiome,
 * which raises the level, closes the window, refreshes the laboratory and saves.
 */
#include "ui/laboratory/UIResearchAlien.h"

#include <array>
#include <cstddef>
#include <string>

#include "features/laboratory/LabController.h"
#include "features/laboratory/LabUpgradeCheaperResearch.h"
#include "features/zoo/BiomeEnum.h"
#include "features/zoo/ZooManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/laboratory/LabPurchase.h"
#include "ui/laboratory/UIAlienResearchWidget.h"
#include "ui/laboratory/UILabResearchWidgetBase.h"

using Vellicor::Localizator;
using Vellicor::Utils;

namespace {

constexpr std::array<const char*, 3> kBiomeNames{"SWAMP", "DESERT", "GRASS"};

// A whole of zero or less gives a full bar, which avoids the division; 3 of 4 gives 0.75.
void fill(const UIResearchAlien::Picture& inImage, int inPart, int inWhole) {
    if (Engine::Image* image = inImage.get())
        image->setFillAmount(inWhole > 0 ? static_cast<float>(inPart) / static_cast<float>(inWhole) : 1.0f);
}

// Reads a per-level table and gives 0 for a level outside it, so a level past the last entry does
// not read out of bounds.
template <class T>
int entryAt(const T& inTable, int inIndex) {
    return inIndex >= 0 && static_cast<std::size_t>(inIndex) < inTable.size()
               ? inTable[static_cast<std::size_t>(inIndex)]
               : 0;
}

}  // namespace

const Vellicor::Bean::BeanTable& UIResearchAlien::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIResearchAlien>()
                                                       .inject(&UIResearchAlien::_zooManager)
                                                       .base<UIBaseWindow>();
    return table;
}

ZooManager* UIResearchAlien::zoo() const {
    if (ZooManager* injected = _zooManager.get()) return injected;
    return &Vellicor::Managers::GrandManager::ZooManager();
}

// Looked up on each call and null without a GameController, so every user tests it.
LabController* UIResearchAlien::lab() const {
    const GameController* gc = GameController::instance;
    return gc ? gc->_labController.get() : nullptr;
}

void UIResearchAlien::OnEnable() {
    // Passing the stored biome reopens the page last viewed, with its contents refreshed before
    // the base class's enable step runs.
    OnSwitchButton(currentBiome);
    UIBaseWindow::OnEnable();
}

void UIResearchAlien::OnSwitchButton(int buttonId) {
    // RefreshWidgets indexes kBiomeNames with currentBiome unchecked, so this range test must come
    // before the assignment.
    if (buttonId < 0 || buttonId >= static_cast<int>(kBiomeNames.size())) return;
    currentBiome = buttonId;
    for (std::size_t i = 0; i < biomeButtons.size(); ++i)
        if (Engine::Button* button = biomeButtons[i].get())
            button->setInteractable(static_cast<int>(i) != buttonId);
    RefreshWidgets();
}

// Tables are indexed by the current level: at level 3, entry 3 holds the hatches and prices for
// reaching level 4. Without a laboratory the top is 0, so level 0 already counts as the top and
// nothing is open to buy. Prices stay 0 at the top or without a save.
UIResearchAlien::LevelUp UIResearchAlien::levelUp() const {
    LevelUp up;
    const auto data = PersistentDataManager::Instance();
    const ZooManager* z = zoo();
    const auto biome = static_cast<std::size_t>(currentBiome);
    up.level = data && biome < data->biomeLevel.size() ? data->biomeLevel[biome] : 0;
    const LabController* l = lab();
    up.top = l ? l->topBiomeLevel() : 0;
    up.have = z->getZooCountByBiomeEnum(static_cast<BiomeEnum>(currentBiome));
    up.need = entryAt(z->creatureHatchesForBiomeUpgrade, up.level);
    if (!up.atTop() && data) {
        up.dnaPrice = LabUpgradeCheaperResearch::dnaPrice(*data, entryAt(z->biomeUpgradeCost, up.level));
        up.gemPrice = LabUpgradeCheaperResearch::gemPrice(*data, entryAt(z->biomeUpgradeCostGems, up.level));
    }
    return up;
}

void UIResearchAlien::RefreshWidgets() {
    for (std::size_t i = 0; i < biomeContainers.size(); ++i) {
        Engine::GameObject* page = biomeContainers[i].get();
        if (!page) continue;
        page->SetActive(static_cast<int>(i) == currentBiome);
        // Rows of the visible page alone are refreshed; those of another page are refreshed when
        // OnSwitchButton shows it.
        for (UIAlienResearchWidget* row : page->GetComponentsInChildren<UIAlienResearchWidget>())
            row->Refresh();
        for (UILabResearchWidgetBase* row : page->GetComponentsInChildren<UILabResearchWidgetBase>())
            row->RefreshWidget();
    }
    const LevelUp up = levelUp();
    GOU::setText(biomeLevelText, Localizator::GetLoc("lab_biome_level") + ": " + std::to_string(up.level) +
                                     "/" + std::to_string(up.top));
    fill(biomeLevelProgressBar, up.level, up.top);
    // Ten percent a level, so level 3 reads +30%.
    GOU::setText(biomeMultiplierText,
                 Localizator::GetLoc("lab_dna_multiplier") + ": +" + std::to_string(10 * up.level) + "%");
    GOU::setText(biomeNameText, Localizator::GetLoc(std::string("lab_biome_") +
                                                    kBiomeNames[static_cast<std::size_t>(currentBiome)]) +
                                    " " + Localizator::GetLoc("lab_biome"));
    GOU::setText(hatchedText, std::to_string(up.have) + "/" + std::to_string(up.need));
    fill(hatchedProgressBar, up.have, up.need);
    // Below the top level exactly one of the locker and the upgrade frame shows, since open() asks
    // for the same hatch count.
    GOU::setActive(biomeUpgradeLocker, up.have < up.need);
    GOU::setActive(frameUpgrade, up.open());
    GOU::setActive(frameComplete, up.atTop());
    // At the top levelUp() fills in no prices, so the cost texts and the button are left alone.
    if (up.atTop()) return;
    if (Engine::Button* button = biomeUpgradeButton.get())
        button->setInteractable(LabPurchase::canPayAlienDNA(up.dnaPrice, true));
    GOU::setText(upgradeCostText, Utils::RoundNumber(up.dnaPrice));
    GOU::setText(upgradeCostGemsText, Utils::RoundNumber(static_cast<float>(up.gemPrice)));
}

// Payment stands after open(), so a level that is not open never costs DNA.
void UIResearchAlien::OnLevelUpPressed() {
    const LevelUp up = levelUp();
    // Strictly more alien DNA than the price, as the button shows.
    if (!up.open() || !LabPurchase::payAlienDNA(up.dnaPrice, true)) return;
    levelUpBiome();
}

void UIResearchAlien::OnLevelUpGemsPressed() {
    const LevelUp up = levelUp();
    // The level handed over with the payment is the one before the upgrade.
    if (!up.open() || !LabPurchase::payGems(up.gemPrice, "biome_upgrade", std::to_string(up.level))) return;
    levelUpBiome();
}

// Runs after the payment. The level is raised before the refresh and the save, so both take in the
// new level.
void UIResearchAlien::levelUpBiome() {
    LabController* l = lab();
    if (l) l->LevelUpBiome(currentBiome);
    Hide();
    if (l) l->RefreshLab();
    if (const auto data = PersistentDataManager::Instance()) data->Save(false);
}
