#pragma once

#include <vector>

#include "game/board/BoardGeometry.h"
#include "game/board/CreatureStruct.h"

// The saved board of one world: its creature count and its 20 slots.
struct WorldStruct {
    static constexpr int SLOTS = BoardGeometry::SLOTS;

    int creaturesNum = 0;
    std::vector<CreatureStruct> creaturesArray;

    template <class V>
    void fields(V& v) {
        v("creaturesNum", creaturesNum);
        v("creaturesArray", creaturesArray);
    }
};
