#pragma once

#include "features/laboratory/LabUpgradeBase.h"

// Pays out 10 % more of the stored alien DNA per level.
class LabUpgradeADNKIncome : public LabUpgradeBase {
public:
    void RefreshWidget() override;
    void ApplyUpgrade() override;

protected:
    int* savedLevel(Vellicor::Models::PersistentData& inData) const override;
};
