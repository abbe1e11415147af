/*
 * Numbers the task kinds and maps them to debug names.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

// The kind's name, for debug texts.
constexpr std::string_view taskTypeName(TaskType inType) {
    // The position is the enum value, so merge = 8 sits at index 8. A new kind needs its name at
    // the same place and a longer array.
    constexpr std::array<std::string_view, 12> names = {"none",  "eggs",         "clicks",   "buyEvos",
                                                        "combo", "era",          "upgrades", "boosts",
                                                        "merge", "upgradesEpic", "coins",    "shuttleFuel"};
    const auto i = static_cast<std::size_t>(inType);
    // Values of 12 and up give "?", and so do negative ones, which the cast makes huge.
    return i < names.size() ? names[i] : std::string_view("?");
}
