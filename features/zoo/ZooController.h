#pragma once

#include "features/zoo/ZooCreatureModel.h"

// The income of one alien living in the zoo.
class ZooController {
public:
    static float getAliendDNAps(const ZooCreatureModel& /*inModel*/) { return 0.0f; }
};
