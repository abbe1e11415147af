#pragma once

#include <vector>

#include "features/inventory/Item.h"

// The player's items, in the order they were first added.
struct InventoryModel {
    std::vector<Item> items;

    // One more of a matching stack (whatever the item's own value), or a new stack of at least one.
    void Add(Item inItem);
    // One less of the matching stack, which goes when it is empty; false when there is none to spend.
    bool Spent(const Item& inItem);
    void remove(const Item& inItem);
    int Count() const { return static_cast<int>(items.size()); }

    // The matching stack of an item kind and level, or null.
    const Item* getItem(ItemEnum inId, int inEvoLevel) const;
    int getItemCount(ItemEnum inId, int inEvoLevel) const;

    template <class V>
    void fields(V& v) {
        v("items", items);
    }
};
