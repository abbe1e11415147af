#pragma once

#include "game/framework/BeanTable.h"

// Draws the contents of booster packs.
class BoosterManager {
public:
    BoosterManager();

    static const Vellicor::Bean::BeanTable& beanTable();
};
