#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class BiomeManager;

// The laboratory's incubators.
class IncubatorManager {
public:
    IncubatorManager();

    static const Vellicor::Bean::BeanTable& beanTable();

private:
    Vellicor::Bean::Inject<BiomeManager> _biome;
};
