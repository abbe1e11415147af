#pragma once

#include <cstdint>

// The class of an inventory item.
enum class TypeItem : std::int32_t {
    none = 0,
    booster = 1,
    boosterPack = 2,
    creature = 3,
};
