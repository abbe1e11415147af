#pragma once

#include "game/board/CreatureModel.h"
#include "game/board/IDataService.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class IDataManager;
namespace Vellicor::Models {
class PersistentData;
}

// Read access to the live saved record for rewards and offers.
class DataService : public IDataService {
public:
    DataService();

    static const Vellicor::Bean::BeanTable& beanTable();

    // The highest known level (at the same level war before culture before science), deltaLevel
    // levels on, and always a creature that exists: level 1 to 42, science up to level 30.
    CreatureModel getLastCreature(int deltaLevel) override;
    static CreatureModel lastCreatureOf(const Vellicor::Models::PersistentData& inData, int deltaLevel);

private:
    Vellicor::Bean::Inject<IDataManager> dataManager;
};
