/*
 * Init keeps the amount and shows it formatted; the click grants the kept number, not the
 * displayed text, so formatting costs the player nothing. Without a rewards manager the click only
 * closes the window.
 */
#include "ui/popups/UIMessageGetReward.h"

#include "features/rewards/RewardsManager.h"
#include "game/framework/Utils.h"
#include "platform/ui/Text.h"

void UIMessageGetReward::Init(float rewardValue) {
    rewardVal = rewardValue;
    if (Engine::Text* text = rewardText.get())
        text->setText(Vellicor::Utils::Plus(Vellicor::Utils::RoundNumber(rewardValue)));
    Show();
}

void UIMessageGetReward::OnGetRewardClick() {
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(RewardModel{RewardType::coins, rewardVal, 0, BranchType::science, coinsImage}, "",
                           "");
    Hide();
}
