#pragma once

#include <array>
#include <string>

#include "features/zoo/ZooCreatureEnum.h"
#include "platform/core/Prefab.h"

// One entry of the zoo table: an alien type at one level, its template and its image.
struct ZooPrototypes {
    // Research prices by level - 1; level 1 comes free from an incubator.
    static constexpr std::array<int, 4> COST_UNLOCK = {0, 50000, 500000, 5000000};
    static constexpr std::array<int, 4> COST_UNLOCK_GEMS = {0, 250, 500, 1500};

    ZooCreatureEnum world = ZooCreatureEnum::cat;
    int level = 1;
    Engine::Prefab prototype;
    std::string icon;

    int costUnlock() const { return priceOf(COST_UNLOCK); }
    int costUnlockGems() const { return priceOf(COST_UNLOCK_GEMS); }

private:
    int priceOf(const std::array<int, 4>& inTable) const {
        const int i = level - 1;
        return i <= 0 || i >= static_cast<int>(inTable.size()) ? 0 : inTable[static_cast<std::size_t>(i)];
    }
};
