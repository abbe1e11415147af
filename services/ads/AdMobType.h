#pragma once

#include <cstdint>
#include <string_view>

// The placement kind a window hands the ads front with a rewarded-video request.
enum class AdMobType : std::int32_t {
    none = 0,
    Gems = 1,
    Creatures = 2,
    Coins = 3,
    PigX2 = 4,
    IncomeX2 = 5,
    WarpAD = 6,
    Merger = 7,
    DailyRestore = 8,
    Vkr_reward_high = 9,
    Vkr_reward_medium = 10,
    Vkr_reward_low = 11,
    Vkr_reward_manual = 12,
};

// The value's name as written, e.g. "none", "PigX2"; "none" for a value outside the list.
std::string_view toString(AdMobType inType);
