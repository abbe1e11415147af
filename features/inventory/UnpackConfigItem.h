#pragma once

#include "features/rewards/RewardType.h"

// One row of a booster pack's table.
struct UnpackConfigItem {
    RewardType type = RewardType::none;
    int min = 0;
    int max = 0;
    int chance = 0;     // weight in the random draw; 0: never drawn
    int permanent = 0;  // percent chance of a slot of its own; 0: none
};
