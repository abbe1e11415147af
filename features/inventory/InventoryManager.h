#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class BoosterManager;
struct Item;

// The player's items and booster packs.
class InventoryManager {
public:
    InventoryManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // Into the saved inventory: one more of a matching stack, or a new stack.
    void pickUpItem(const Item& inItem);

private:
    Vellicor::Bean::Inject<BoosterManager> _BM;
};
