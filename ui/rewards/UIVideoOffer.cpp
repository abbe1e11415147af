/*
 * Offers a video for either coins or gems, with the kind drawn only when the player accepts.
 * OnEnable computes the coin amount and prints both possibilities; OnYesPressed draws, closes the
 * window and requests the ad with the matching placement. Both answers close through CloseWindow,
 * which also removes the HUD button.
 */
#include "ui/rewards/UIVideoOffer.h"

#include <string>

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/time/Random.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"
#include "ui/hud/UIIngame.h"

void UIVideoOffer::OnEnable() {
    UIBaseWindow::OnEnable();
    const auto data = PersistentDataManager::Instance();
    // Fixed at opening, so a coin win pays the figure shown even if income changes meanwhile.
    rewardValue = data ? data->coinsPS * INCOME_SECONDS : 0.0f;
    GOU::setText(coinsText, Vellicor::Utils::RoundNumber(rewardValue));
    GOU::setText(gemsText, std::to_string(gemsMin) + "-" + std::to_string(gemsMax));
}

void UIVideoOffer::OnYesPressed() {
    AdMobType placement = AdMobType::Coins;
    Engine::Ref<Engine::Text> origin = coinsText;
    rewardType = RewardType::coins;
    // A draw below the threshold turns the prize into gems; otherwise the coin defaults above
    // stand.
    if (Engine::Random::value() < COINS_CHANCE_FROM) {
        rewardType = RewardType::gems;
        // Overwrites the coin amount, which OnEnable computes afresh at the next opening.
        rewardValue = static_cast<float>(Engine::Random::Range(gemsMin, gemsMax + 1));
        placement = AdMobType::Gems;
        // The reward flies from the label of the kind that was drawn.
        origin = gemsText;
    }
    Engine::Ref<Engine::GameObject> from;
    if (Engine::Text* text = origin.get()) from = text->gameObject().ref();
    CloseWindow();
    AdManager::ShowRewardedVideo(placement,
                                 RewardModel{rewardType, rewardValue, 0, BranchType::science, from});
}

void UIVideoOffer::OnNoPressed() {
    CloseWindow();
}

void UIVideoOffer::CloseWindow() {
    if (UIIngame* ui = GameController::hud()) GOU::setActive(ui->uiVideoOfferButton, false);
    Hide();
}
