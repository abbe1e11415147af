#pragma once

#include "features/laboratory/LabUpgradeBase.h"

// Board creatures earn 10 % more coins per level.
class LabUpgradeGoldIncome : public LabUpgradeBase {
public:
    void RefreshWidget() override;
    void ApplyUpgrade() override;

protected:
    int* savedLevel(Vellicor::Models::PersistentData& inData) const override;
};
