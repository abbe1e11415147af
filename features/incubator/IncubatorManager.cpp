#include "features/incubator/IncubatorManager.h"

#include "features/incubator/BiomeManager.h"

IncubatorManager::IncubatorManager() = default;

const Vellicor::Bean::BeanTable& IncubatorManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<IncubatorManager>().inject(&IncubatorManager::_biome);
    return table;
}
