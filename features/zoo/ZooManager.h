#pragma once

#include <array>

#include "features/zoo/BiomeEnum.h"
#include "features/zoo/ZooCreatureEnum.h"
#include "features/zoo/ZooPrototypes.h"
#include "game/framework/BeanTable.h"

// The zoo's aliens and biome prices.
class ZooManager {
public:
    std::array<int, 11> creatureHatchesForBiomeUpgrade{1, 2, 3, 6, 9, 12, 19, 26, 33, 48, 0};
    std::array<int, 10> biomeUpgradeCost{1000, 3000, 9000, 25000, 80000, 250000, 725000, 2200000, 6500000, 20000000};
    std::array<int, 10> biomeUpgradeCostGems{15, 25, 50, 100, 150, 300, 450, 900, 1250, 2500};
    int lastInubatorsUnlockingLevel = 5;

    ZooManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    int getZooCountByBiomeEnum(BiomeEnum /*inBiome*/) const { return 0; }
    int getZooUnlockLevelByZooCreatureEnum(ZooCreatureEnum /*inType*/) { return 0; }
    const ZooPrototypes* getNextUnlockingZooCreature(ZooCreatureEnum /*inType*/) { return nullptr; }
    void unlockZooByZooCreatureEnum(ZooCreatureEnum /*inType*/) {}
    float sumDNAps() const { return 0.0f; }
};
