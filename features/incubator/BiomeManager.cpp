#include "features/incubator/BiomeManager.h"

BiomeManager::BiomeManager() = default;

const Vellicor::Bean::BeanTable& BiomeManager::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<BiomeManager>();
    return table;
}
