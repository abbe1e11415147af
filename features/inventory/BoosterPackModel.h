#pragma once

#include <vector>

#include "features/inventory/BoosterPackItem.h"
#include "features/inventory/UnpackConfigItem.h"

struct SkinsModel;

// The contents of one opened pack, drawn from a table, with skins the player owns least first.
class BoosterPackModel {
public:
    static constexpr int ITEMS = 5;

    explicit BoosterPackModel(const SkinsModel* inSkins);

    const SkinsModel* skins;  // may be null: every skin counts as not owned
    std::vector<BoosterPackItem> items;

    // Guaranteed rows first, then weighted draws for the free slots; item 0 stays where it was put.
    void generatedPack(const std::vector<UnpackConfigItem>& inConfig, int inCount);
    // One reward from a row: a value in its range, or for a skin row one of the least-owned skins.
    BoosterPackItem getPack(const UnpackConfigItem& inRow) const;
    // Every level and branch in the range that owns the fewest skins, in level order.
    void getLowSkins(int inMin, int inMax, std::vector<BoosterPackItem>& outList) const;
    // Shuffles the items after the first.
    void switchArray();
};
