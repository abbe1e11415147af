#pragma once

#include <initializer_list>
#include <vector>

#include "features/inventory/UnpackConfigItem.h"

// A developer's check of how booster packs spread their skins: 500 packs are drawn over a small skin
// collection and the drawn levels are logged per branch.
class BoosterPackModelTest {
public:
    static constexpr int PACKS = 500;
    static constexpr int LEVELS_LOGGED = 100;

    // Culture skins of levels 31 to 36 owned (35 twice), packs of skins of levels 31 to 42.
    static void t();
    // Culture skins of levels 2 to 4 owned, packs of skins of levels 1 to 30.
    static void t2();

private:
    static void draw(std::initializer_list<int> inCultureSkins, const UnpackConfigItem& inRow);
};
