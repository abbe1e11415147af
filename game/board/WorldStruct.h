#pragma once

#include <vector>

#include "game/board/CreatureStruct.h"

// The saved board of one world: its creature count and its 20 slots.
struct WorldStruct {
    static constexpr int SLOTS = 20;

    int creaturesNum = 0;
    std::vector<CreatureStruct> creaturesArray;

    template <class V>
    void fields(V& v) {
        v("creaturesNum", creaturesNum);
        v("creaturesArray", creaturesArray);
    }
};
