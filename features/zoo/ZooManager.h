#pragma once

#include <array>

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}

// The zoo's aliens and biome prices.
class ZooManager {
public:
    ZooManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // The hatched aliens the zoo counts for, over all three biomes (the zoo trophy's progress).
    int GetZooHatchesCount() const;
    // The sum of the three biome levels (the biome trophy's progress).
    int GetTotalBiomesLvel() const;

private:
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    // How many hatched aliens an alien of level 0 to 4 counts for.
    static constexpr std::array<int, 5> valuesArray{0, 1, 3, 7, 15};
};
