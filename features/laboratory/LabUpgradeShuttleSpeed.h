#pragma once

#include "features/laboratory/LabUpgradeBase.h"

// The flight to Mars is half an hour shorter per level.
class LabUpgradeShuttleSpeed : public LabUpgradeBase {
public:
    void RefreshWidget() override;
    void ApplyUpgrade() override;

protected:
    int* savedLevel(Vellicor::Models::PersistentData& inData) const override;
};
