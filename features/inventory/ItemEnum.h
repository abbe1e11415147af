#pragma once

#include <cstdint>

// The kind of an inventory item. `none` and `BOOSTER_1` share 1 and no kind is 0: stored items carry
// these numbers.
enum class ItemEnum : std::int32_t {
    none = 1,
    BOOSTER_1 = 1,
    BOOSTER_PACK_COMMON = 2,
    BOOSTER_PACK_EPIC = 3,
    CREATURE = 4,
    SKIN_ = 5,
    EGG = 6,
};
