/*
 * Ties the shared upgrade steps to the saved creature price level, with 5 as the displayed effect
 * per level.
 */
#include "features/laboratory/LabUpgradeLowerPrice.h"

#include "game/save/PersistentData.h"

void LabUpgradeLowerPrice::RefreshWidget() {
    refreshFrom("lower_price", 5.0f);
}

void LabUpgradeLowerPrice::ApplyUpgrade() {
    raiseSavedLevel();
}

int* LabUpgradeLowerPrice::savedLevel(Vellicor::Models::PersistentData& inData) const {
    return &inData.labUpgradeLowerPrice;
}
