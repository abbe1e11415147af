#pragma once

#include "game/board/IDataService.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class IDataManager;

// Read access to the live saved record for rewards and offers.
class DataService : public IDataService {
public:
    DataService();

    static const Vellicor::Bean::BeanTable& beanTable();

private:
    Vellicor::Bean::Inject<IDataManager> dataManager;
};
