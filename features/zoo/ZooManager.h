#pragma once

#include "game/framework/BeanTable.h"

// The zoo's aliens and biome prices.
class ZooManager {
public:
    ZooManager();

    static const Vellicor::Bean::BeanTable& beanTable();
};
