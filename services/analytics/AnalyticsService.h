#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class IDataManager;

namespace Vellicor::Managers {

// Turns game mails into analytics events.
class AnalyticsService {
public:
    AnalyticsService();

    static const Vellicor::Bean::BeanTable& beanTable();

private:
    Vellicor::Bean::Inject<IDataManager> dataManager;
};

}  // namespace Vellicor::Managers
