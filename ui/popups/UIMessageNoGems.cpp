/*
 * Offers the gem vault to a player short of gems: the stored amount and its double are written
 * before the window opens, so a vault of 40 gives 40 and 80. The button logs the amount, closes
 * the popup and opens the vault.
 */
#include "ui/popups/UIMessageNoGems.h"

#include <string>

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UIIngame.h"

namespace {

int vaultGems() {
    const auto data = PersistentDataManager::Instance();
    // Without a save the vault counts as empty.
    return data ? data->dnaBankValue : 0;
}

}  // namespace

void UIMessageNoGems::OnEnable() {
    const int gems = vaultGems();
    GOU::setText(boostDNAValue, Vellicor::Utils::Plus(std::to_string(gems)));
    GOU::setText(boostDNAValueOffer, Vellicor::Utils::Plus(std::to_string(2 * gems)));
    UIBaseWindow::OnEnable();
}

void UIMessageNoGems::OnDNABankPressed() {
    AnalyticsManager::LogEvent("DNAvault_offer_pressed", "gems_in_vault", vaultGems());
    Hide();
    if (UIIngame* hud = GameController::hud()) hud->ShowGemVault();
}
