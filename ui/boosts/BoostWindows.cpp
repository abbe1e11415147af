/*
 * Holds the steps the boost windows share: reaching the HUD, checking a gem price against the
 * player's total and counting a used boost.
 */
#include "ui/boosts/BoostWindows.h"

#include "features/quests/QuestManager.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"

namespace BoostWindows {

UIIngame* hud() {
    return GameController::hud();
}

bool canPay(int inPrice) {
    // Without a save the answer is no. Equality passes: 50 gems cover a price of 50. Nothing is
    // spent here.
    const auto data = PersistentDataManager::Instance();
    if (data && data->GemsTotal() >= inPrice) return true;
    if (UIIngame* ui = hud())
        if (UIMessageNoGems* popup = ui->uiMessageNoGems.get()) popup->Show();
    return false;
}

void countBoostUsed() {
    if (const auto data = PersistentDataManager::Instance()) data->questData.boostsUsed += 1;
    if (QuestManager* quests = QuestManager::instance) quests->RefreshValues();
}

}  // namespace BoostWindows
