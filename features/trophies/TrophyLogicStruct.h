#pragma once

#include <array>

#include "features/rewards/RewardType.h"
#include "features/trophies/TrophyTaskEnum.h"

namespace Vellicor::Managers::Trophy {

// One trophy's definition: per tier what it asks for, the progress it needs and what it pays.
struct TrophyLogicStruct {
    static constexpr int TIERS = 3;

    std::array<TrophyTaskEnum, TIERS> taskType{};
    std::array<float, TIERS> taskValue{};
    std::array<RewardType, TIERS> rewardType{};
    std::array<float, TIERS> reward{};

    static TrophyTaskEnum TaskType(const TrophyLogicStruct& inTrophy, int inTier) {
        return inTier >= 0 && inTier < TIERS ? inTrophy.taskType[static_cast<std::size_t>(inTier)]
                                             : TrophyTaskEnum::none;
    }
};

}  // namespace Vellicor::Managers::Trophy
