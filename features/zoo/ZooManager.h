#pragma once

#include <array>
#include <memory>
#include <vector>

#include "features/zoo/BiomeEnum.h"
#include "features/zoo/ZooCreatureEnum.h"
#include "features/zoo/ZooCreatureModel.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}
class GameController;
class ZooController;
class ZooCreaturePrototype;
struct ZooPrototypes;

// The zoo's aliens by type and level: counts, research levels, biome prices and the income controllers
// of the living aliens.
class ZooManager {
public:
    ZooManager();
    ~ZooManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    std::vector<std::shared_ptr<ZooController>> zooControllers;
    // The zoo count a biome needs for its next level, by its current level.
    static constexpr std::array<int, 11> creatureHatchesForBiomeUpgrade = {1,  2,  3,  6,  9, 12,
                                                                           19, 26, 33, 48, 0};
    static constexpr std::array<int, 10> biomeUpgradeCost = {1000,   3000,   9000,    25000,   80000,
                                                             250000, 725000, 2200000, 6500000, 20000000};
    static constexpr std::array<int, 10> biomeUpgradeCostGems = {15,  25,  50,  100,  150,
                                                                 300, 450, 900, 1250, 2500};
    // The biome level after which the laboratory unlocks incubators 3 to 5 without gems.
    static constexpr int lastInubatorsUnlockingLevel = 5;

    int getZooCountByBiomeEnum(BiomeEnum inBiome) const;
    int GetZooHatchesCount() const;
    int GetTotalBiomesLvel() const;
    // zooUnlock[type], growing the saved list with zeros first.
    int getZooUnlockLevelByZooCreatureEnum(ZooCreatureEnum inType);
    // The table entry of the type at its researched level + 1, or null.
    const ZooPrototypes* getNextUnlockingZooCreature(ZooCreatureEnum inType);
    // Researches the type's next level and saves; the caller has charged the price.
    void unlockZooByZooCreatureEnum(ZooCreatureEnum inType);
    // After a hatch: researches level 1 of the type when it is the next one.
    void unclockFirstZooFromIncubator(ZooCreatureEnum inType);
    // A new income controller for a new living alien, kept in zooControllers.
    std::shared_ptr<ZooController> spawning(const ZooCreatureModel& inModel);
    void destroy(ZooController& inController);
    float sumDNAps() const;

    // Nothing in the game calls these.
    std::vector<const ZooPrototypes*> getListForUnlocking();
    ZooController* getZooControllerByType(ZooCreatureEnum inType) const;
    int getZooCountByZooCreatureEnum(ZooCreatureEnum inType) const;

private:
    // How many hatched aliens an alien of level 0 to 4 counts for.
    static constexpr std::array<int, 5> valuesArray = {0, 1, 3, 7, 15};

    const ZooCreaturePrototype* table() const;

    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Vellicor::Bean::Inject<GameController> _GC;
};
