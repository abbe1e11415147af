/*
 * Offers two ways past the merger's wait: gems start the merger here at once, while the video
 * request carries a merger reward.
 */
#include "ui/boosts/UIMergerSpeedup.h"

#include <string>

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "services/ads/AdManager.h"
#include "ui/boosts/BoostWindows.h"
#include "ui/hud/UIIngame.h"

void UIMergerSpeedup::Start() {
    GOU::setText(gemPriceText, std::to_string(gemPrice));
}

void UIMergerSpeedup::OnSpeedupGemsPressed() {
    if (BoostWindows::canPay(gemPrice)) {
        // The pointer is not tested because canPay returns true only when the save exists.
        PersistentDataManager::Instance()->GemsSpend(gemPrice, "Booster", "mergerSpeedup");
        if (UIIngame* ui = BoostWindows::hud()) ui->RefreshGemsValue();
        if (GameController* gc = GameController::instance) gc->StartMerger();
    }
    // The window closes also when the player could not pay.
    Hide();
}

void UIMergerSpeedup::OnSpeedupAdPressed() {
    AdManager::ShowRewardedVideo(AdMobType::Merger,
                                 RewardModel{RewardType::merger, 0.0f, 0, BranchType::science, {}});
    Hide();
}
