#include "features/inventory/BoosterManager.h"

BoosterManager::BoosterManager() = default;

const Vellicor::Bean::BeanTable& BoosterManager::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<BoosterManager>();
    return table;
}
