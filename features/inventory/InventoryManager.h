#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class BoosterManager;

// The player's items and booster packs.
class InventoryManager {
public:
    InventoryManager();

    static const Vellicor::Bean::BeanTable& beanTable();

private:
    Vellicor::Bean::Inject<BoosterManager> _BM;
};
