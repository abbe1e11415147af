#pragma once

#include <array>
#include <memory>
#include <vector>

#include "features/zoo/BiomeEnum.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class BiomeManager;
class IncubatorController;

// The laboratory's incubators.
class IncubatorManager {
public:
    static constexpr std::array<int, 5> incubatorGemsUnlockPrice{500, 750, 1500, 2500, 5000};

    IncubatorManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    const std::vector<std::shared_ptr<IncubatorController>>& getAll() const { return incubators; }
    IncubatorController* getUnlocked() const { return nullptr; }
    IncubatorController* getUnlockedAndNotHasEgg() const { return nullptr; }
    IncubatorController* getNearestFinish() const { return nullptr; }
    int getSumCountOpened() const { return 0; }
    bool unlock(IncubatorController& /*inIncubator*/) { return false; }
    bool putToFree(BiomeEnum /*inBiome*/) { return false; }
    bool open(IncubatorController& /*inIncubator*/) { return false; }

    std::vector<std::shared_ptr<IncubatorController>> incubators;

private:
    Vellicor::Bean::Inject<BiomeManager> _biome;
};
