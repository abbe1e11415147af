#pragma once

#include "game/framework/BeanTable.h"

// The trophy table and its saved levels.
class TrophyRepositories {
public:
    TrophyRepositories();

    static const Vellicor::Bean::BeanTable& beanTable();
};
