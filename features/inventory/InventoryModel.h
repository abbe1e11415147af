#pragma once

#include <vector>

#include "features/inventory/Item.h"

// The player's items, in the order they were first added.
struct InventoryModel {
    std::vector<Item> items;

    // One more of a matching stack, or a new stack of at least one.
    void Add(Item inItem) {
        for (Item& stack : items) {
            if (stack.match(inItem)) {
                stack.value += 1;
                return;
            }
        }
        if (inItem.value == 0) inItem.value = 1;
        items.push_back(inItem);
    }

    // The matching stack of an item kind and level, or null.
    const Item* getItem(ItemEnum inId, int inEvoLevel) const {
        Item wanted(inId, 0);
        wanted.evoLevel = inEvoLevel;
        for (const Item& stack : items)
            if (stack.match(wanted)) return &stack;
        return nullptr;
    }
    int getItemCount(ItemEnum inId, int inEvoLevel) const {
        const Item* stack = getItem(inId, inEvoLevel);
        return stack ? stack->value : 0;
    }

    template <class V>
    void fields(V& v) {
        v("items", items);
    }
};
