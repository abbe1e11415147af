/*
 * Moves items in and out of the saved inventory and carries out what using one does. Both public
 * methods need the saved record and only log an error without it. Packs branch off to openPack,
 * which spends the item itself after its own checks; other items are spent first, and a creature
 * is then handed to the reward service.
 */
#include "features/inventory/InventoryManager.h"

#include "features/inventory/BoosterManager.h"
#include "features/inventory/Item.h"
#include "features/rewards/RewardsManager.h"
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

void InventoryManager::useItem(const Item& inItem) {
    const auto data = PersistentDataManager::Instance();
    if (!data) {
        Engine::Log::error("useItem: no saved record");
        return;
    }
    if (inItem.type == TypeItem::boosterPack) {
        openPack(inItem);
        return;
    }
    if (!data->inventory.Spent(inItem)) return;
    if (inItem.type != TypeItem::creature) return;
    RewardModel reward;
    reward.type = RewardType::creature;
    reward.level = inItem.evoLevel;
    // The creature is already spent here, so without a service one is added back to the inventory.
    if (RewardsManager* rewards = RewardsManager::instance) {
        rewards->GetReward(reward, "", "");
    } else {
        Engine::Log::error("useItem: no reward service; the creature of level {} goes back", inItem.evoLevel);
        data->inventory.Add(Item::getCreature(inItem.evoLevel, 1));
    }
}

void InventoryManager::openPack(const Item& inPack) {
    const auto data = PersistentDataManager::Instance();
    // The record has room for one opened pack and the assignment below replaces it, so items still
    // waiting must stop the opening before anything is spent.
    if (data->openedBoosterPack.waiting()) {
        Engine::Log::warning("useItem: the items of an opened pack wait to be taken; pack {} kept",
                             static_cast<int>(inPack.id));
        return;
    }
    if (!_BM) {
        Engine::Log::error("useItem: no booster manager; pack {} kept", static_cast<int>(inPack.id));
        return;
    }
    if (!data->inventory.Spent(inPack)) return;
    const BoosterPackModel pack = _BM->openBoosterPack(inPack.id);
    // The spent pack and its items are saved together: they wait in the record until taken.
    data->openedBoosterPack = {inPack.id, pack.items};
    // Saving comes before the callback, so the items are already in the record when the receiver
    // gets them; with no callback set they wait there all the same.
    data->Save(true);
    if (callback) callback(pack.items);
}
