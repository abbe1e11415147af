/*
 * Shows what a world reset would bring and carries it out once confirmed. Each opening redraws the
 * numbers from the save and puts the confirmation panel away; the confirm button then calls the
 * game controller and closes this window and the boosts window behind it. The window changes no
 * saved value itself.
 */
#include "ui/boosts/UIResetWorld.h"

#include <string>

#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/boosts/BoostWindows.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/hud/UIIngame.h"

using Vellicor::Localizator;

void UIResetWorld::OnEnable() {
    RefreshWindow();
    // A confirmation left open last time must not greet the player on the next opening, since
    // OnWorldReset does not put the panel away.
    HideConfirmation();
    UIBaseWindow::OnEnable();
}

void UIResetWorld::RefreshWindow() {
    const auto data = PersistentDataManager::Instance();
    const GameController* gc = GameController::instance;
    if (!data) return;
    // Income bonus for one gold DNA: the controller's base plus the purchased upgrade. With a base
    // of 2 and an upgrade of 1, 50 active DNA show a bonus of 150. Without a controller only the
    // upgrade counts.
    const int perDNA = (gc ? gc->GOLD_DNA_MULTIPLIER : 0) + data->upgradesData.upgradeDNABonus;
    GOU::setText(goldDNAActiveText, std::to_string(data->goldDNAActive));
    GOU::setText(goldDNAIncomeBonusText,
                 Localizator::GetLocFormat("reset_world_income_bonus",
                                           {std::to_string(data->goldDNAActive * perDNA)}));
    GOU::setText(goldDNAIncomeInfoText,
                 Localizator::GetLocFormat("reset_world_income_info", {std::to_string(perDNA)}));
    GOU::setText(goldDNAText, std::to_string(data->goldDNA));
    // Resetting needs at least one collected gold DNA; the DNA already active does not count.
    if (Engine::Button* reset = resetButton.get()) reset->setInteractable(data->goldDNA > 0);
    if (Engine::Text* resets = worldResetsText.get()) {
        resets->gameObject().SetActive(data->worldResets > 0);
        resets->setText(Localizator::GetLoc("reset_world_times") + " " + std::to_string(data->worldResets));
    }
}

void UIResetWorld::ShowConfirmation() {
    GOU::setActive(confirmPanel, true);
}

void UIResetWorld::HideConfirmation() {
    GOU::setActive(confirmPanel, false);
}

void UIResetWorld::OnWorldReset() {
    if (GameController* gc = GameController::instance) gc->ResetWorld();
    if (UIIngame* ui = BoostWindows::hud())
        if (UIBoosts* boosts = ui->uiBoosts.get()) boosts->Hide();
    Hide();
}
