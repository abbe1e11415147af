#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class TrophyRepositories;

// Counts trophy progress and pays trophy rewards.
class TrophyManager {
public:
    TrophyManager();

    static const Vellicor::Bean::BeanTable& beanTable();

private:
    Vellicor::Bean::Inject<TrophyRepositories> _rep;
};
