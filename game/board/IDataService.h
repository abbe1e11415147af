#pragma once

#include "game/board/CreatureModel.h"

// The live saved record as rewards and offers read it.
class IDataService {
public:
    virtual ~IDataService() = default;

    // The highest creature the player knows, deltaLevel levels on.
    virtual CreatureModel getLastCreature(int deltaLevel) = 0;
};
