#pragma once

#include "features/laboratory/LabUpgradeBase.h"

// The shuttle's launch tank is 5 fuel smaller per level.
class LabUpgradeShuttleFuel : public LabUpgradeBase {
public:
    void RefreshWidget() override;
    void ApplyUpgrade() override;

protected:
    int* savedLevel(Vellicor::Models::PersistentData& inData) const override;
};
