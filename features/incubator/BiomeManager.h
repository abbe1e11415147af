#pragma once

#include "game/framework/BeanTable.h"

// The zoo biomes' levels.
class BiomeManager {
public:
    BiomeManager();

    static const Vellicor::Bean::BeanTable& beanTable();
};
