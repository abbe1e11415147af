/*
 * Asks the reward service for a grant, then closes either way.
 */
#include "ui/popups/UIMessageNoVideoReward.h"

#include "features/rewards/RewardsManager.h"

void UIMessageNoVideoReward::GetRewards() {
    if (RewardsManager* rewards = RewardsManager::instance) rewards->GetReward("", "");
    Hide();
}
