/*
 * Turns a placement kind into the text used in analytics event names and unit names, by indexing a
 * fixed table with the enum's value.
 */
#include "services/ads/AdMobType.h"

#include <array>

// The table must follow the enum's order without gaps: PigX2 is 4 and reads names[4]. Both 13 and
// -1, which turns into a huge unsigned index, fall back to "none".
std::string_view toString(AdMobType inType) {
    static constexpr std::array<std::string_view, 13> names{"none",
                                                            "Gems",
                                                            "Creatures",
                                                            "Coins",
                                                            "PigX2",
                                                            "IncomeX2",
                                                            "WarpAD",
                                                            "Merger",
                                                            "DailyRestore",
                                                            "Vkr_reward_high",
                                                            "Vkr_reward_medium",
                                                            "Vkr_reward_low",
                                                            "Vkr_reward_manual"};
    const auto index = static_cast<std::size_t>(inType);
    return index < names.size() ? names[index] : names[0];
}
