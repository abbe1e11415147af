#pragma once

#include "features/laboratory/LabUpgradeBase.h"

// Research and laboratory upgrades cost 3 % less per level. Every research price is taken here.
class LabUpgradeCheaperResearch : public LabUpgradeBase {
public:
    // 1 - level / 33.333332: 0.7 at level 10. Never below 0, whatever a saved record holds.
    static float factor(const Vellicor::Models::PersistentData& inData);
    // An alien DNA price: the table price times the factor, not rounded.
    static float dnaPrice(const Vellicor::Models::PersistentData& inData, int inTablePrice);
    // A gem price: the table price times the factor, rounded down.
    static int gemPrice(const Vellicor::Models::PersistentData& inData, int inTablePrice);

    void RefreshWidget() override;
    // Also redraws the research window, whose prices all follow this level.
    void ApplyUpgrade() override;

protected:
    int* savedLevel(Vellicor::Models::PersistentData& inData) const override;
};
