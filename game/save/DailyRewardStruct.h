/*
 * Holds the streak's claim time and counters as plain values; `fields` passes each with its key to
 * a visitor, which may change them through the references.
 */
#pragma once

#include <string>

namespace Vellicor::Models {

// The daily-reward streak.
struct DailyRewardStruct {
    std::string lastRewardClaimedTime;
    int rewardsInRow = 0;
    int daysRewarded = 0;
    int rewardsInRowSaved = 0;

    template <class V>
    void fields(V& v) {
        v("lastRewardClaimedTime", lastRewardClaimedTime);
        v("rewardsInRow", rewardsInRow);
        v("daysRewarded", daysRewarded);
        v("rewardsInRowSaved", rewardsInRowSaved);
    }
};

}  // namespace Vellicor::Models
