/*
 * Supplies the bean table that names dataManager as the field to inject into AnalyticsService.
 */
#include "services/analytics/AnalyticsService.h"

#include "game/save/IDataManager.h"

namespace Vellicor::Managers {

AnalyticsService::AnalyticsService() = default;

const Vellicor::Bean::BeanTable& AnalyticsService::beanTable() {
    // Built once, at the first call, and shared by later ones.
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<AnalyticsService>().inject(&AnalyticsService::dataManager);
    return table;
}

}  // namespace Vellicor::Managers
