#include "game/board/CreatureManager.h"

CreatureManager::CreatureManager() = default;

const Vellicor::Bean::BeanTable& CreatureManager::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<CreatureManager>();
    return table;
}
