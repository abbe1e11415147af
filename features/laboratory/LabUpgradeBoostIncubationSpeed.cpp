/*
 * Ties the shared upgrade steps to a saved incubation level chosen by biome.
 */
#include "features/laboratory/LabUpgradeBoostIncubationSpeed.h"

#include <cstddef>

#include "game/save/PersistentData.h"

void LabUpgradeBoostIncubationSpeed::RefreshWidget() {
    refreshFrom("incubation_speed", 1.0f);
}

void LabUpgradeBoostIncubationSpeed::ApplyUpgrade() {
    raiseSavedLevel();
}

int* LabUpgradeBoostIncubationSpeed::savedLevel(Vellicor::Models::PersistentData& inData) const {
    const auto biome = static_cast<std::size_t>(biomeType);
    // Null for a biome without a slot: a refresh then reads level 0 and an upgrade changes
    // nothing.
    return biome < inData.labUpgradeIncubationTime.size() ? &inData.labUpgradeIncubationTime[biome] : nullptr;
}
