/*
 * Keeps the cycle's position as plain values starting at quest 0, round 0 and difficulty 0 with no
 * reward; `fields` lists them with their keys for a visitor.
 */
#pragma once

#include "features/rewards/RewardType.h"

namespace Vellicor::Models {

// Progress of the endless quest cycle.
struct EndlessQuestDataStruct {
    int currentQuest = 0;  // 0 to 3
    int endlessRound = 0;
    int currentDifficulty = 0;  // 0 to 3
    RewardType currentReward = RewardType::none;

    template <class V>
    void fields(V& v) {
        v("currentQuest", currentQuest);
        v("endlessRound", endlessRound);
        v("currentDifficulty", currentDifficulty);
        v("currentReward", currentReward);
    }
};

}  // namespace Vellicor::Models
