#pragma once

#include <string>

#include "features/zoo/ZooCreatureEnum.h"
#include "features/zoo/ZooCreatureModel.h"
#include "features/zoo/ZooPrototypes.h"
#include "platform/core/Component.h"

// The table of zoo alien templates by type and level.
class ZooCreaturePrototype : public Engine::Component {
public:
    const ZooPrototypes* getZooPrototype(const ZooCreatureModel& /*inModel*/) const { return nullptr; }
    int getMaxZooLevelByWorld(ZooCreatureEnum /*inType*/) const { return 0; }
    std::string getNameByZooCreatureEnum(ZooCreatureEnum /*inType*/) const { return {}; }
};
