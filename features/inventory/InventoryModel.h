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

    template <class V>
    void fields(V& v) {
        v("items", items);
    }
};
