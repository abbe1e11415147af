#pragma once

#include "features/laboratory/LabUpgradeBase.h"

// Eggs of its biome (`biomeType`) incubate an hour less per level.
class LabUpgradeBoostIncubationSpeed : public LabUpgradeBase {
public:
    void RefreshWidget() override;
    void ApplyUpgrade() override;

protected:
    int* savedLevel(Vellicor::Models::PersistentData& inData) const override;
};
