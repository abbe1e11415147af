/*
 * Announces the doubled income and, on the click, adds it to the saved boost time and refreshes
 * the HUD. Without a save nothing is granted or logged, and the window just closes.
 */
#include "ui/popups/UIMessageGetRewardShareLink.h"

#include <string>

#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UIIngame.h"

void UIMessageGetRewardShareLink::OnEnable() {
    GOU::setText(x2InfoText,
                 Vellicor::Localizator::GetLocFormat("offer_weekly_x2_info", {std::to_string(REWARD_HOURS)}));
    UIBaseWindow::OnEnable();
}

void UIMessageGetRewardShareLink::OnGetRewardClick() {
    if (const auto data = PersistentDataManager::Instance()) {
        // A boost below zero is raised to 0 first, so it takes nothing off the reward: -50 ends at
        // 86400 seconds, while 3600 still running become 90000.
        if (data->boostX2Cooldown < 0.0f) data->boostX2Cooldown = 0.0f;
        data->boostX2Cooldown += static_cast<float>(REWARD_HOURS * 3600);
        data->dynamicLinkRewardClaimed = true;
        if (UIIngame* hud = GameController::hud()) {
            GOU::setActive(hud->uiBoostX2, true);
            hud->RefreshCoinsPSValue();
        }
        AnalyticsManager::LogEvent("share_link_rewarded");
    }
    Hide();
}
