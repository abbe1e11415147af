#pragma once

#include "game/framework/BeanTable.h"

// Announces each new local day.
class DayManager {
public:
    DayManager();

    static const Vellicor::Bean::BeanTable& beanTable();
};
