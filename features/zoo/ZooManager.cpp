#include "features/zoo/ZooManager.h"

ZooManager::ZooManager() = default;

const Vellicor::Bean::BeanTable& ZooManager::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<ZooManager>();
    return table;
}
