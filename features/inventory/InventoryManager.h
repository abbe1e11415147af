#pragma once

#include <functional>
#include <vector>

#include "features/inventory/BoosterPackItem.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class BoosterManager;
struct Item;

// The player's items and booster packs.
class InventoryManager {
public:
    using CallbackBoosterPackOpened = std::function<void(const std::vector<BoosterPackItem>&)>;

    InventoryManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // Set by the booster pack panel around its `useItem` of a pack: receives the pack's five items.
    CallbackBoosterPackOpened callback;

    // Into the saved inventory: one more of a matching stack, or a new stack.
    void pickUpItem(const Item& inItem);
    // Spends one item and uses it: a creature goes onto the board (or back into the inventory without
    // room), a pack is opened. A pack is not opened while the items of an earlier one wait to be taken.
    void useItem(const Item& inItem);

private:
    void openPack(const Item& inPack);

    Vellicor::Bean::Inject<BoosterManager> _BM;
};
