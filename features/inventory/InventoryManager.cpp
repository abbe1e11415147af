#include "features/inventory/InventoryManager.h"

#include "features/inventory/BoosterManager.h"

InventoryManager::InventoryManager() = default;

const Vellicor::Bean::BeanTable& InventoryManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<InventoryManager>().inject(&InventoryManager::_BM);
    return table;
}
