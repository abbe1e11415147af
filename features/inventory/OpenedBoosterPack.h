#pragma once

#include <vector>

#include "features/inventory/BoosterPackItem.h"
#include "features/inventory/ItemEnum.h"

// A pack that was opened and whose items have not been taken yet. It is saved with the spent pack, so
// quitting between opening and taking neither loses the items nor draws them again.
struct OpenedBoosterPack {
    ItemEnum id = ItemEnum::none;  // the pack's kind
    std::vector<BoosterPackItem> items;

    bool waiting() const { return !items.empty(); }

    template <class V>
    void fields(V& v) {
        v("id", id);
        v("items", items);
    }
};
