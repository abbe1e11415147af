#include "features/calendar/DayManager.h"

DayManager::DayManager() = default;

const Vellicor::Bean::BeanTable& DayManager::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<DayManager>();
    return table;
}
