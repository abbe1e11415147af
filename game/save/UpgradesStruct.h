/*
 * Holds upgrade levels as plain numbers that start at zero, and lists them by name for a visitor.
 * The member list and the list in fields run in the same order and must be kept in step by hand.
 */
#pragma once

namespace Vellicor::Models {

// Upgrade levels.
struct UpgradesStruct {
    int eggSpawn = 0;
    int piggyBank = 0;
    int upgradeWorld1 = 0;
    int upgradeWorld2 = 0;
    int upgradeWorld3 = 0;
    int upgradeWorld4 = 0;
    int upgradeWorld5 = 0;
    int upgradeWorld6 = 0;
    int upgradeWorld7 = 0;
    // Each of the seven worlds has a step value beside its level; the two are separate entries and
    // nothing here ties them together.
    int upgradeWorld1Step = 0;
    int upgradeWorld2Step = 0;
    int upgradeWorld3Step = 0;
    int upgradeWorld4Step = 0;
    int upgradeWorld5Step = 0;
    int upgradeWorld6Step = 0;
    int upgradeWorld7Step = 0;
    int eggQuality = 0;
    int tapPower = 0;
    int merger = 0;
    int upgradeWorldCapacity = 0;
    int eggQualityEpic = 0;
    int upgradex10chance = 0;
    int upgradePigValue = 0;
    int upgradeComboLine = 0;
    int upgradeComboMult = 0;
    int upgradeCost = 0;
    // The one float among the integers, so a visitor must accept both types.
    float upgradeCostStep = 0.0f;
    int upgradeDNABonus = 0;
    int upgradeDNADrop = 0;

    // Passes each name with a reference to its member, so a visitor may read or overwrite the
    // value. Renaming a string changes the key the visitor sees, even if the member keeps its
    // name.
    template <class V>
    void fields(V& v) {
        v("eggSpawn", eggSpawn);
        v("piggyBank", piggyBank);
        v("upgradeWorld1", upgradeWorld1);
        v("upgradeWorld2", upgradeWorld2);
        v("upgradeWorld3", upgradeWorld3);
        v("upgradeWorld4", upgradeWorld4);
        v("upgradeWorld5", upgradeWorld5);
        v("upgradeWorld6", upgradeWorld6);
        v("upgradeWorld7", upgradeWorld7);
        v("upgradeWorld1Step", upgradeWorld1Step);
        v("upgradeWorld2Step", upgradeWorld2Step);
        v("upgradeWorld3Step", upgradeWorld3Step);
        v("upgradeWorld4Step", upgradeWorld4Step);
        v("upgradeWorld5Step", upgradeWorld5Step);
        v("upgradeWorld6Step", upgradeWorld6Step);
        v("upgradeWorld7Step", upgradeWorld7Step);
        v("eggQuality", eggQuality);
        v("tapPower", tapPower);
        v("merger", merger);
        v("upgradeWorldCapacity", upgradeWorldCapacity);
        v("eggQualityEpic", eggQualityEpic);
        v("upgradex10chance", upgradex10chance);
        v("upgradePigValue", upgradePigValue);
        v("upgradeComboLine", upgradeComboLine);
        v("upgradeComboMult", upgradeComboMult);
        v("upgradeCost", upgradeCost);
        v("upgradeCostStep", upgradeCostStep);
        v("upgradeDNABonus", upgradeDNABonus);
        v("upgradeDNADrop", upgradeDNADrop);
    }
};

}  // namespace Vellicor::Models
