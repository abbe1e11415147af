#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Vellicor::Managers::Trophy {

// What a trophy tier asks for; the collections window names the task after it.
enum class TrophyTaskEnum : std::int32_t {
    none = 0,
    merge = 1,
    reset = 2,
    ascend = 3,
    goldDNA = 4,
    daily_reward = 5,
    open_booster = 6,
    combo_bonus = 7,
    hatch_aliens = 8,
    upgrade_biomes = 9,
};

// The kind's name as its localisation keys carry it ("trophy_type_" + name); "none" outside the list.
inline std::string TrophyTaskName(TrophyTaskEnum inTask) {
    static constexpr std::array<const char*, 10> kNames{
        "none",         "merge",        "reset",       "ascend",       "goldDNA",
        "daily_reward", "open_booster", "combo_bonus", "hatch_aliens", "upgrade_biomes"};
    const auto i = static_cast<std::int32_t>(inTask);
    return i >= 0 && i < static_cast<std::int32_t>(kNames.size()) ? kNames[static_cast<std::size_t>(i)]
                                                                  : "none";
}

}  // namespace Vellicor::Managers::Trophy
