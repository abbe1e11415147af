#pragma once

#include "features/laboratory/LabUpgradeBase.h"

// Creatures cost 5 % fewer coins per level.
class LabUpgradeLowerPrice : public LabUpgradeBase {
public:
    void RefreshWidget() override;
    void ApplyUpgrade() override;

protected:
    int* savedLevel(Vellicor::Models::PersistentData& inData) const override;
};
