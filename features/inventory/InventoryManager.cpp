#include "features/inventory/InventoryManager.h"

#include "features/inventory/BoosterManager.h"
#include "features/inventory/Item.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"

InventoryManager::InventoryManager() = default;

const Vellicor::Bean::BeanTable& InventoryManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<InventoryManager>().inject(&InventoryManager::_BM);
    return table;
}

void InventoryManager::pickUpItem(const Item& inItem) {
    const auto data = PersistentDataManager::Instance();
    if (!data) {
        Engine::Log::error("pickUpItem: no saved record, item {} lost", static_cast<int>(inItem.id));
        return;
    }
    data->inventory.Add(inItem);
}
