/*
 * Gives each upgrade row its own default-constructible widget type by passing one fixed
 * UpgradeRowId to the shared base, UIBuyUpgradeWidget. The classes add no fields and override
 * nothing, so a change in how rows behave belongs in the base or in the UpgradeRow table. The id
 * is set during base construction, before anything else can use the widget.
 */
#pragma once

#include "ui/upgrades/UIBuyUpgradeWidget.h"

// The 21 upgrade rows. Each class is only a name over its entry of the UpgradeRow table (which holds
// everything that tells the rows apart), so they share this one header instead of 21 pairs of files
// that would each say one line.

class UpgradeComboLine final : public UIBuyUpgradeWidget {
public:
    // The id alone ties the class to its row. The compiler does not compare it with the class
    // name, so a copied class that keeps the old id still builds and stands for the wrong entry.
    UpgradeComboLine() : UIBuyUpgradeWidget(UpgradeRowId::ComboLine) {}
};

class UpgradeComboMult final : public UIBuyUpgradeWidget {
public:
    UpgradeComboMult() : UIBuyUpgradeWidget(UpgradeRowId::ComboMult) {}
};

class UpgradeCost final : public UIBuyUpgradeWidget {
public:
    UpgradeCost() : UIBuyUpgradeWidget(UpgradeRowId::Cost) {}
};

class UpgradeDNABonus final : public UIBuyUpgradeWidget {
public:
    UpgradeDNABonus() : UIBuyUpgradeWidget(UpgradeRowId::DNABonus) {}
};

class UpgradeDNADrop final : public UIBuyUpgradeWidget {
public:
    UpgradeDNADrop() : UIBuyUpgradeWidget(UpgradeRowId::DNADrop) {}
};

class UpgradeEggQuality final : public UIBuyUpgradeWidget {
public:
    UpgradeEggQuality() : UIBuyUpgradeWidget(UpgradeRowId::EggQuality) {}
};

// A sibling of UpgradeEggQuality, not a subclass: a cast to one type never matches the other.
class UpgradeEggQualityEpic final : public UIBuyUpgradeWidget {
public:
    UpgradeEggQualityEpic() : UIBuyUpgradeWidget(UpgradeRowId::EggQualityEpic) {}
};

class UpgradeEggSpawn final : public UIBuyUpgradeWidget {
public:
    UpgradeEggSpawn() : UIBuyUpgradeWidget(UpgradeRowId::EggSpawn) {}
};

class UpgradeMerger final : public UIBuyUpgradeWidget {
public:
    UpgradeMerger() : UIBuyUpgradeWidget(UpgradeRowId::Merger) {}
};

class UpgradePig final : public UIBuyUpgradeWidget {
public:
    UpgradePig() : UIBuyUpgradeWidget(UpgradeRowId::Pig) {}
};

class UpgradePigValue final : public UIBuyUpgradeWidget {
public:
    UpgradePigValue() : UIBuyUpgradeWidget(UpgradeRowId::PigValue) {}
};

class UpgradeTap final : public UIBuyUpgradeWidget {
public:
    UpgradeTap() : UIBuyUpgradeWidget(UpgradeRowId::Tap) {}
};

class UpgradeWorld1 final : public UIBuyUpgradeWidget {
public:
    // World rows carry their number in the enumerator, with no arithmetic on it, so another world
    // needs its own enumerator, table entry and class.
    UpgradeWorld1() : UIBuyUpgradeWidget(UpgradeRowId::World1) {}
};

class UpgradeWorld2 final : public UIBuyUpgradeWidget {
public:
    UpgradeWorld2() : UIBuyUpgradeWidget(UpgradeRowId::World2) {}
};

class UpgradeWorld3 final : public UIBuyUpgradeWidget {
public:
    UpgradeWorld3() : UIBuyUpgradeWidget(UpgradeRowId::World3) {}
};

class UpgradeWorld4 final : public UIBuyUpgradeWidget {
public:
    UpgradeWorld4() : UIBuyUpgradeWidget(UpgradeRowId::World4) {}
};

class UpgradeWorld5 final : public UIBuyUpgradeWidget {
public:
    UpgradeWorld5() : UIBuyUpgradeWidget(UpgradeRowId::World5) {}
};

class UpgradeWorld6 final : public UIBuyUpgradeWidget {
public:
    UpgradeWorld6() : UIBuyUpgradeWidget(UpgradeRowId::World6) {}
};

class UpgradeWorld7 final : public UIBuyUpgradeWidget {
public:
    UpgradeWorld7() : UIBuyUpgradeWidget(UpgradeRowId::World7) {}
};

class UpgradeWorldCapacity final : public UIBuyUpgradeWidget {
public:
    UpgradeWorldCapacity() : UIBuyUpgradeWidget(UpgradeRowId::WorldCapacity) {}
};

class UpgradeX10Tap final : public UIBuyUpgradeWidget {
public:
    // Ids are passed by name, so inserting an enumerator earlier, which would move X10Tap from 20
    // to 21, needs no edit here.
    UpgradeX10Tap() : UIBuyUpgradeWidget(UpgradeRowId::X10Tap) {}
};
