/*
 * Keeps the stacks, with Item::match on type, id and level deciding which stack an item belongs
 * to. Add merges into the first match, and Spent erases a stack that reaches 0, so spending leaves
 * no empty stack behind.
 */
#include "features/inventory/InventoryModel.h"

#include <algorithm>

void InventoryModel::Add(Item inItem) {
    for (Item& stack : items) {
        if (stack.match(inItem)) {
            stack.value += 1;
            return;
        }
    }
    if (inItem.value == 0) inItem.value = 1;
    items.push_back(inItem);
}

bool InventoryModel::Spent(const Item& inItem) {
    const auto stack =
        std::find_if(items.begin(), items.end(), [&](const Item& s) { return s.match(inItem); });
    if (stack == items.end() || stack->value <= 0) return false;
    if (--stack->value == 0) items.erase(stack);
    return true;
}

void InventoryModel::remove(const Item& inItem) {
    const Item wanted = inItem;  // the argument may be a stack itself
    std::erase_if(items, [&wanted](const Item& stack) { return stack.match(wanted); });
}

const Item* InventoryModel::getItem(ItemEnum inId, int inEvoLevel) const {
    // The constructor derives the type from the id, and match compares it too. The returned
    // pointer is good only until the items change.
    Item wanted(inId, 0);
    wanted.evoLevel = inEvoLevel;
    for (const Item& stack : items)
        if (stack.match(wanted)) return &stack;
    return nullptr;
}

int InventoryModel::getItemCount(ItemEnum inId, int inEvoLevel) const {
    const Item* stack = getItem(inId, inEvoLevel);
    return stack ? stack->value : 0;
}
