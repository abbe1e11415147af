/*
 * Shows or hides a header by comparing saved progress with its era and level, and sets its title
 * even while hidden.
 */
#include "ui/shops/UIEraDividerWidget.h"

#include <fmt/format.h>

#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"

void UIEraDividerWidget::RefreshWidget() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // With worldUnlocked 1, eras 1 and 2 pass; evoLevel 5 needs evoMaxLevel 7.
    const bool shown =
        data->worldUnlocked + 1 >= eraLevel && eraLevel != 0 && data->evoMaxLevel - 2 >= evoLevel;
    gameObject().SetActive(shown);
    GOU::setText(eraNameText, Vellicor::Localizator::GetLoc(fmt::format("eraname_{:02}", eraLevel)));
}
