#pragma once

#include "features/rewards/RewardType.h"
#include "game/board/BranchType.h"

// One reward drawn from a booster pack: a skin's value is its level.
struct BoosterPackItem {
    RewardType type = RewardType::none;
    int value = 0;
    BranchType typeSkin = BranchType::science;

    bool operator==(const BoosterPackItem&) const = default;

    template <class V>
    void fields(V& v) {
        v("type", type);
        v("value", value);
        v("typeSkin", typeSkin);
    }
};
