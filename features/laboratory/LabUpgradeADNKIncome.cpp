/*
 * Ties the shared upgrade steps to the saved stored-DNA income level, with 10 as the displayed
 * effect per level.
 */
#include "features/laboratory/LabUpgradeADNKIncome.h"

#include "game/save/PersistentData.h"

void LabUpgradeADNKIncome::RefreshWidget() {
    refreshFrom("ADNK_income", 10.0f);
}

void LabUpgradeADNKIncome::ApplyUpgrade() {
    raiseSavedLevel();
}

int* LabUpgradeADNKIncome::savedLevel(Vellicor::Models::PersistentData& inData) const {
    return &inData.labUpgradeADNKIncome;
}
