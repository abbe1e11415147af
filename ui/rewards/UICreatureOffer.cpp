/*
 * Picks a creature a few levels under the player's record, shows its picture and, on a press,
 * hands that level to a rewarded video as the prize. OnEnable stores the choice in evoLevel, which
 * OnWatchPressed relies on, so the window must have been enabled with a save present first.
 */
#include "ui/rewards/UICreatureOffer.h"

#include <algorithm>

#include "game/board/BoardGeometry.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Image.h"
#include "services/ads/AdManager.h"
#include "ui/hud/UIIngame.h"

void UICreatureOffer::OnEnable() {
    UIBaseWindow::OnEnable();
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // A picture of a level the board has: low records offer the first creature.
    evoLevel = std::clamp(data->evoMaxLevel - LEVELS_BELOW_MAX, 1, BoardGeometry::TOP_LEVEL);
    const BranchType branch = data->currentBranch;
    // Levels up to LAST_SHARED_LEVEL have their skins looked up under science, whatever branch the
    // player is on.
    const auto* skin = data->skins.getItem(
        evoLevel, evoLevel <= BoardGeometry::LAST_SHARED_LEVEL ? BranchType::science : branch);
    const bool epic = skin && skin->visible;
    if (Engine::Image* image = evoImage.get())
        image->setSprite(Vellicor::Utils::GetCreatureImage(evoLevel, epic, branch));
}

void UICreatureOffer::OnWatchPressed() {
    // Hide is called directly here, not CloseWindow, so the HUD button stays for another try.
    if (!Vellicor::Utils::CheckPurchaseAvailability(evoLevel)) {
        Hide();
        return;
    }
    CloseWindow();
    AdManager::ShowRewardedVideo(AdMobType::Creatures,
                                 RewardModel{RewardType::creature, 0.0f, evoLevel, BranchType::science, {}});
}

void UICreatureOffer::CloseWindow() {
    if (UIIngame* ui = GameController::hud()) GOU::setActive(ui->uiCreatureOfferButton, false);
    Hide();
}
