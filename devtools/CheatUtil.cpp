/*
 * Fills in one coin reward by hand and passes it to the reward manager; with no manager present
 * the press does nothing.
 */
#include "devtools/CheatUtil.h"

#include "features/rewards/RewardModel.h"
#include "features/rewards/RewardsManager.h"

void CheatUtil::LaunchFx() {
    RewardsManager* rewards = RewardsManager::instance;
    if (!rewards) return;
    RewardModel reward;
    reward.type = RewardType::coins;
    reward.value = LAUNCH_FX_COINS;
    reward.level = 0;
    reward.branch = BranchType::science;
    reward.fromObj = buttonFx;
    rewards->GetReward(reward, "", "");
}
