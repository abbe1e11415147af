/*
 * Ties the shared upgrade steps to the saved shuttle speed level.
 */
#include "features/laboratory/LabUpgradeShuttleSpeed.h"

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

void LabUpgradeShuttleSpeed::RefreshWidget() {
    const auto data = PersistentDataManager::Instance();
    // The effect per level comes from the record here, and 0.5 stands in when there is none.
    refreshFrom("shuttle_speed", data ? data->labUpgradeShuttleSpeedValue : 0.5f);
}

void LabUpgradeShuttleSpeed::ApplyUpgrade() {
    raiseSavedLevel();
}

int* LabUpgradeShuttleSpeed::savedLevel(Vellicor::Models::PersistentData& inData) const {
    return &inData.labUpgradeShuttleSpeed;
}
