/*
 * Holds the steps the concrete upgrades share: loading prices and level for display, and raising
 * the saved level through the pointer that savedLevel supplies.
 */
#include "features/laboratory/LabUpgradeBase.h"

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

// Entry 0 is the price of going from level 0 to 1; ten entries make ten levels.
const std::vector<int> LabUpgradeBase::DEFAULT_COST{1000,   3000,   9000,    25000,   80000,
                                                    250000, 725000, 2200000, 6500000, 20000000};
const std::vector<int> LabUpgradeBase::DEFAULT_GEM_COST{15, 25, 50, 100, 150, 300, 450, 900, 1250, 2500};

void LabUpgradeBase::refreshFrom(std::string_view inName, float inValue) {
    // Only an empty table is filled, so prices set beforehand survive. This precedes maxLevel,
    // which is the length of cost.
    if (cost.empty()) cost = DEFAULT_COST;
    if (gemCost.empty()) gemCost = DEFAULT_GEM_COST;
    upgradeName = inName;
    maxLevel = static_cast<int>(cost.size());
    upgradeValue = inValue;
    const auto data = PersistentDataManager::Instance();
    const int* level = data ? savedLevel(*data) : nullptr;
    currentLevel = level ? *level : 0;
}

void LabUpgradeBase::raiseSavedLevel() {
    const auto data = PersistentDataManager::Instance();
    // Changes the record alone: currentLevel keeps its old value until the next refresh, and
    // maxLevel is not consulted here.
    if (int* level = data ? savedLevel(*data) : nullptr) ++*level;
}
