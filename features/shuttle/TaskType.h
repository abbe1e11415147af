#pragma once

#include <cstdint>

// Task kinds of quests and shuttle stages.
enum class TaskType : std::int32_t {
    none = 0,
    eggs = 1,
    clicks = 2,
    buyEvos = 3,
    combo = 4,
    era = 5,
    upgrades = 6,
    boosts = 7,
    merge = 8,
    upgradesEpic = 9,
    coins = 10,
    shuttleFuel = 11,
};
