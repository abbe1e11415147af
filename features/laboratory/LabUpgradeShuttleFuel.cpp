/*
 * Ties the shared upgrade steps to the saved shuttle fuel level, with 5 as the displayed effect
 * per level.
 */
#include "features/laboratory/LabUpgradeShuttleFuel.h"

#include "game/save/PersistentData.h"

void LabUpgradeShuttleFuel::RefreshWidget() {
    refreshFrom("shuttle_fuel", 5.0f);
}

void LabUpgradeShuttleFuel::ApplyUpgrade() {
    raiseSavedLevel();
}

int* LabUpgradeShuttleFuel::savedLevel(Vellicor::Models::PersistentData& inData) const {
    return &inData.labUpgradeShuttleFuel;
}
