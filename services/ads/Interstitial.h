#pragma once

#include "features/rewards/RewardModel.h"
#include "game/framework/BeanTable.h"

// The interstitial scheduler: counts down to the next interstitial.
class Interstitial {
public:
    static const Vellicor::Bean::BeanTable& beanTable() {
        static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<Interstitial>();
        return table;
    }

    // What the second to tenth interstitial of a session pay, and the reward window after the first.
    static inline const RewardModel BASE_REWARD{RewardType::gems, 3.0f, 0, BranchType::science, {}};

    float time = 0.0f;  // seconds before the next interstitial
};
