/*
 * Sells and displays the x2 income boost. Update reads the remaining time from the save every
 * frame and sets the buttons, the bar and the clock from it, so neither button handler has to
 * redraw them. A video press only requests the ad with its reward, whereas a gem press grants the
 * reward, takes the gems and saves on the spot.
 */
#include "ui/boosts/UIX2Window.h"

#include <algorithm>
#include <string>

#include "features/rewards/RewardsManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/ads/AdManager.h"
#include "ui/boosts/BoostWindows.h"
#include "ui/hud/UIIngame.h"

using Vellicor::Localizator;

void UIX2Window::Start() {
    GOU::setText(gemCostText, std::to_string(gemCost));
    // Placeholder values, which Update replaces as soon as a save is available.
    GOU::setText(timerText, "00:00:00");
    if (Engine::Image* fill = progressImage.get()) fill->setFillAmount(0.0f);
}

void UIX2Window::OnEnable() {
    GOU::setText(infoWatchText, Localizator::GetLocFormat("x2_window_add", {std::to_string(VIDEO_HOURS)}));
    GOU::setText(infoGemsText, Localizator::GetLocFormat("x2_window_add", {std::to_string(GEM_HOURS)}));
    UIBaseWindow::OnEnable();
}

void UIX2Window::Update() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const float left = data->boostX2Cooldown;
    // Strictly less: at exactly 28800 seconds both buttons are off. With 25200 seconds left they
    // are on and the bar stands at 0.875.
    const bool open = left < FULL_SECONDS;
    if (Engine::Button* b = watchButton.get()) b->setInteractable(open);
    if (Engine::Button* b = gemsButton.get()) b->setInteractable(open);
    if (left > 0.0f) {
        // Rewards may stack the boost past eight hours; the bar shows full then.
        if (Engine::Image* fill = progressImage.get())
            fill->setFillAmount(std::min(left / FULL_SECONDS, 1.0f));
        GOU::setText(timerText, Vellicor::Utils::SecondsToTimeFormatHMS(left));
    } else {
        GOU::setText(timerText, Localizator::GetLoc("ui_lab_incubator_inactive"));
    }
}

void UIX2Window::OnAdButtonPressed() {
    AdManager::ShowRewardedVideo(AdMobType::IncomeX2,
                                 RewardModel{RewardType::incomeX2, 0.0f, 0, BranchType::science, {}});
    // The window closes and the boost is counted without waiting for the video's result.
    Hide();
    BoostWindows::countBoostUsed();
}

void UIX2Window::OnGemsButtonPressed() {
    // Leaving here means that no reward is given and no boost is counted. Past this line the save
    // is known to exist, which is why data is used untested below.
    if (!BoostWindows::canPay(gemCost)) return;
    const auto data = PersistentDataManager::Instance();
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(
            RewardModel{RewardType::incomeX2Value, static_cast<float>(GEM_HOURS), 0, BranchType::science, {}},
            "", "");
    data->GemsSpend(gemCost, "incomeX2", "");
    if (UIIngame* ui = BoostWindows::hud()) ui->RefreshGemsValue();
    // Saved after both the reward and the spending, so the two are written together. The window
    // stays open and Update shows the new time.
    data->Save(false);
    BoostWindows::countBoostUsed();
}
