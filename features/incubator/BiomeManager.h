#pragma once

#include <cstdint>

#include "features/zoo/BiomeEnum.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}

// Turns the laboratory's per-biome incubation-speed level into seconds off an incubation.
class BiomeManager {
public:
    static constexpr int maxUpgradeIncubationTime = 10;

    BiomeManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // labUpgradeIncubationTime[biome] hours, in seconds; 0 without a record or for a biome out of range.
    std::int64_t getUpgradeTimeByBiome(BiomeEnum inBiome) const;
    // One more incubation-speed level and BIOME_REFRESH; false (and an error) at the top level.
    bool upgradeBiomeHatchTime(BiomeEnum inBiome);

private:
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
