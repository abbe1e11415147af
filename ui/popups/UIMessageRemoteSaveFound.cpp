/*
 * Presents a remote save's figures and carries out the player's answer. `Init` fills only the
 * texts, so `data` has to be set separately before an answer; without it, both buttons just close
 * the popup.
 */
#include "ui/popups/UIMessageRemoteSaveFound.h"

#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

using Vellicor::Localizator;
using Vellicor::Utils;

void UIMessageRemoteSaveFound::Init(float timePlayed, float coins, float gems) {
    GOU::setText(timePlayedText,
                 Localizator::GetLocFormat("ui_save_timeplayed", {Utils::SecondsToTimeFormatHMSLetters(
                                                                     timePlayed, &Localizator::GetLoc)}));
    GOU::setText(coinsValueText, Utils::RoundNumber(coins));
    GOU::setText(gemsValueText, Utils::RoundNumber(gems));
    Show();
}

void UIMessageRemoteSaveFound::OnYesPressed() {
    GameData::GameDataManager* manager = GameData::GameDataManager::Inst();
    if (data && manager) {
        // The order matters: the copy is stored first, the live record is then barred from saving,
        // and only after that does the reload pick up the stored copy.
        manager->save(*data, true);
        // The live record was replaced: it must never be written over the copy.
        if (const auto live = PersistentDataManager::Instance()) live->flaggedToDeath = true;
        manager->reload();
        manager->StartGame(false);
        Engine::SceneManager::LoadScene("SceneLoader");
    }
    Hide();
}

void UIMessageRemoteSaveFound::OnNoPressed() {
    // The record is shared, so its other holders see the zeroed play time too.
    if (data) data->timePlayed = 0.0f;
    Hide();
}
