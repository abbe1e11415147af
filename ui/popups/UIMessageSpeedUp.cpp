/*
 * Sells the end of a bonus's cooldown for gems. `Init` fixes the price once, and `OnBuyClicked`
 * charges that stored price however long the popup stays open. Disabling drops the bonus, so
 * `Init` must run again before another purchase.
 */
#include "ui/popups/UIMessageSpeedUp.h"

#include <cmath>
#include <string>

#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Text.h"
#include "ui/boosts/UIBonusBoost.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"

void UIMessageSpeedUp::Init(UIBonusBoost& bonusBoost) {
    _bonusBoost = bonusBoost.ref<UIBonusBoost>();
    // Rounds up: 241 seconds left cost 3 gems, 240 cost 2.
    speedUpPrice = static_cast<int>(std::ceil(bonusBoost.timeLeft / SECONDS_PER_GEM));
    if (Engine::Text* text = priceText.get()) text->setText(std::to_string(speedUpPrice));
    Show();
}

void UIMessageSpeedUp::OnBuyClicked() {
    UIBonusBoost* bonus = _bonusBoost.get();
    const auto data = PersistentDataManager::Instance();
    if (!bonus || !data) return;
    UIIngame* hud = GameController::hud();
    if (data->GemsTotal() < speedUpPrice) {
        if (hud)
            if (UIMessageNoGems* noGems = hud->uiMessageNoGems.get()) noGems->Show();
    } else {
        data->GemsSpend(speedUpPrice, "Booster", "bonusSpeedup");
        if (hud) hud->RefreshGemsValue();
        bonus->SpeedUpBonus();
    }
    Hide();
}

void UIMessageSpeedUp::OnDisable() {
    // With the reference cleared, a later buy press returns without charging.
    _bonusBoost.reset();
    UIBaseWindow::OnDisable();
}
