#pragma once

#include <string>

#include "features/zoo/ZooCreatureEnum.h"

// One entry of the zoo's alien table: a type at one level.
struct ZooPrototypes {
    ZooCreatureEnum world = ZooCreatureEnum::cat;
    int level = 0;
    std::string icon;

    int costUnlock() const { return 0; }
    int costUnlockGems() const { return 0; }
};
