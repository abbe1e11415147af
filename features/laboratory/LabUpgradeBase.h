#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/zoo/BiomeEnum.h"
#include "platform/core/Component.h"

namespace Vellicor::Models {
class PersistentData;
}

// Base of the laboratory's upgrades. Each raises one saved level that the code computing the affected
// value reads there (coin income, creature prices, shuttle fuel and flight, incubation, research and
// stored alien DNA). The research window's rows drive them.
//
// `RefreshWidget` fills empty price tables with the defaults and reads the level from the saved record;
// `ApplyUpgrade` raises the saved level by one. The base does neither.
class LabUpgradeBase : public Engine::Component {
public:
    static const std::vector<int> DEFAULT_COST;      // alien DNA by current level
    static const std::vector<int> DEFAULT_GEM_COST;  // gems by current level

    BiomeEnum biomeType = BiomeEnum::SWAMP;  // whose level caps this one in the research window
    std::vector<int> cost;
    std::vector<int> gemCost;
    std::string upgradeName;  // the key part of "lab_upgrade_" + name (+ "_info")
    int currentLevel = 0;
    int maxLevel = 0;
    float upgradeValue = 0.0f;  // the effect of one level, for the info text

    virtual void RefreshWidget() {}
    virtual void ApplyUpgrade() {}

protected:
    // The saved level this upgrade raises, or null when the record has no room for it.
    virtual int* savedLevel(Vellicor::Models::PersistentData& inData) const = 0;
    // The steps every upgrade's `RefreshWidget` shares.
    void refreshFrom(std::string_view inName, float inValue);
    // The step every upgrade's `ApplyUpgrade` shares.
    void raiseSavedLevel();
};
