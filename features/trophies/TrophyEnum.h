#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// The trophy's name as analytics and reward details write it ("ERA3"); "" outside the list.
inline std::string TrophyName(TrophyEnum inTrophy) {
    static constexpr std::array<const char*, TrophyEnumCount> kNames{
        "ERA1",           "ERA2",         "ERA3",
        "ERA4",           "ERA5",         "ERA6",
        "ERA7",           "RESET",        "COLLECT_GOLD_DNA",
        "DAY_ENTER_GAME", "ASCEND_ERA",   "OPEN_BOOSTERS",
        "COMBO_BONUS",    "HATCH_ALIENS", "UPGRADE_BIOMES"};
    const auto i = static_cast<std::int32_t>(inTrophy);
    return i >= 0 && i < TrophyEnumCount ? kNames[static_cast<std::size_t>(i)] : "";
}
