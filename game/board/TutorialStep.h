#pragma once

#include <cstdint>

// Tutorial progress, saved as an integer.
enum class TutorialStep : std::int32_t {
    init = 0,
    clickEgg = 1,
    clickSecondEgg = 2,
    mergeCreature = 3,
    beforeClickShop = 4,
    clickShop = 5,
    finish = 6,
    disable = 7,
};
