#pragma once

#include "game/framework/BeanTable.h"

// Statistics of the board's creature levels.
class CreatureManager {
public:
    CreatureManager();

    static const Vellicor::Bean::BeanTable& beanTable();
};
