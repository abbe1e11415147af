#pragma once

#include <cstdint>

// The fifteen trophies; the index of each in the saved trophy list.
enum class TrophyEnum : std::int32_t {
    ERA1 = 0,
    ERA2 = 1,
    ERA3 = 2,
    ERA4 = 3,
    ERA5 = 4,
    ERA6 = 5,
    ERA7 = 6,
    RESET = 7,
    COLLECT_GOLD_DNA = 8,
    DAY_ENTER_GAME = 9,
    ASCEND_ERA = 10,
    OPEN_BOOSTERS = 11,
    COMBO_BONUS = 12,
    HATCH_ALIENS = 13,
    UPGRADE_BIOMES = 14,
};

inline constexpr int TrophyEnumCount = 15;
