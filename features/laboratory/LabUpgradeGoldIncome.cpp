/*
 * Ties the shared upgrade steps to the saved coin income level, with 10 as the displayed effect
 * per level.
 */
#include "features/laboratory/LabUpgradeGoldIncome.h"

#include "game/save/PersistentData.h"

void LabUpgradeGoldIncome::RefreshWidget() {
    refreshFrom("gold_income", 10.0f);
}

void LabUpgradeGoldIncome::ApplyUpgrade() {
    raiseSavedLevel();
}

int* LabUpgradeGoldIncome::savedLevel(Vellicor::Models::PersistentData& inData) const {
    return &inData.labUpgradeGoldIncome;
}
