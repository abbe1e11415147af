#pragma once

#include <cstdint>

// What a reward grants; the numbers are stored in saved offers.
enum class RewardType : std::int32_t {
    none = 0,
    incomeX2 = 1,
    warpAD = 2,
    pigX2 = 3,
    creature = 4,
    gems = 5,
    coins = 6,
    merger = 7,
    gemvault = 8,
    goldDna = 9,
    dailyRestore = 10,
    skin = 11,
    boosterpack = 12,
    boosterpackEpic = 13,
    shuttleboost = 14,
    alienDNA = 15,
    lastCreature = 16,
    lastSkin = 17,
    incomeX2Value = 18,
    skinEra = 19,
    gemsPurchased = 20,
    lastOneSkin = 21,
    pigCoins = 22,
    coinspack = 23,
};
