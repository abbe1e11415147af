/*
 * Shows the fixed interstitial reward as a whole number and, on the button press, grants it from
 * this window's object before hiding.
 */
#include "ui/rewards/UIInterstitialReward.h"

#include <string>

#include "features/rewards/RewardsManager.h"
#include "game/board/GOU.h"
#include "services/ads/Interstitial.h"

void UIInterstitialReward::OnEnable() {
    UIBaseWindow::OnEnable();
    GOU::setText(rewardText, std::to_string(static_cast<int>(Ad::Interstitial::BASE_REWARD.value)));
}

void UIInterstitialReward::OnGetButtonPressed() {
    if (RewardsManager* rewards = RewardsManager::instance) {
        // A local copy, so setting the origin does not alter the shared BASE_REWARD.
        RewardModel reward = Ad::Interstitial::BASE_REWARD;
        reward.fromObj = gameObject().ref();
        rewards->GetReward(reward, "interstitial_reward", "");
    }
    Hide();
}
