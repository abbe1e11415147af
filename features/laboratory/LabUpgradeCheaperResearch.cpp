/*
 * Ties the shared upgrade steps to the saved research discount and turns that level into DNA and
 * gem prices.
 */
#include "features/laboratory/LabUpgradeCheaperResearch.h"

#include <algorithm>
#include <cmath>

#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/UIResearchAlien.h"

void LabUpgradeCheaperResearch::RefreshWidget() {
    refreshFrom("cheaper_research", 3.0f);
}

void LabUpgradeCheaperResearch::ApplyUpgrade() {
    raiseSavedLevel();
    // Every price on the research window has just changed.
    if (UIIngame* hud = GameController::hud())
        if (UIResearchAlien* research = hud->uiAlienResearch.get()) research->RefreshWidgets();
}

int* LabUpgradeCheaperResearch::savedLevel(Vellicor::Models::PersistentData& inData) const {
    return &inData.labUpgradeCheaperResearch;
}

float LabUpgradeCheaperResearch::factor(const Vellicor::Models::PersistentData& inData) {
    // Each level takes off about 0.03. Level 34 would give about -0.02, which the limit below
    // turns into 0, so prices cannot go negative.
    const float f = 1.0f - static_cast<float>(inData.labUpgradeCheaperResearch) / 33.333332f;
    return std::max(f, 0.0f);
}

float LabUpgradeCheaperResearch::dnaPrice(const Vellicor::Models::PersistentData& inData, int inTablePrice) {
    // At level 1 a table price of 1000 becomes about 970.
    return factor(inData) * static_cast<float>(inTablePrice);
}

int LabUpgradeCheaperResearch::gemPrice(const Vellicor::Models::PersistentData& inData, int inTablePrice) {
    // Gems are whole, so the fraction is dropped: 15 at level 1 is 14.55 and costs 14.
    return static_cast<int>(std::floor(factor(inData) * static_cast<float>(inTablePrice)));
}
