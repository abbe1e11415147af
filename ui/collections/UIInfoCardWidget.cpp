/*
 * Shows one creature level and lets the player toggle its skin. Show resolves the branch and fills
 * the card, the two button handlers write the visibility into the save at once and redraw the
 * picture, and Hide compares it with the state kept by Show to decide whether the board needs a
 * redraw. The level and branch stored by Show steer the later calls, so it has to come first.
 */
#include "ui/collections/UIInfoCardWidget.h"

#include <fmt/format.h>

#include "features/inventory/SkinsModel.h"
#include "game/audio_text/Localizator.h"
#include "game/board/CreatureManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using Vellicor::Localizator;
using Vellicor::Utils;
}  // namespace

const Vellicor::Bean::BeanTable& UIInfoCardWidget::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIInfoCardWidget>()
                                                       .inject(&UIInfoCardWidget::_creatureManager)
                                                       .inject(&UIInfoCardWidget::_data);
    return table;
}

void UIInfoCardWidget::Show(int inLevel, BranchType inBranch) {
    // Shown first: a card registers as a bean, and so gets its record, while it is enabled.
    gameObject().SetActive(true);
    _evoLevel = inLevel;
    _branch = SkinsModel::getCurrentBranch(inLevel, inBranch);
    const SkinModel* skin = _data ? _data->skins.getItem(_evoLevel, _branch) : nullptr;
    const int owned = _data ? _data->skins.getItemCount(_evoLevel, _branch) : 0;
    const bool visible = skin ? skin->visible : owned > 0;
    const bool epic = owned > 0;
    // Both buttons stay hidden while no skin is owned; with one owned, exactly one of them is
    // switched on.
    GOU::setActive(skinShowButton, epic && !visible);
    GOU::setActive(skinHideButton, epic && visible);
    // The reference for Hide: with an owned, visible skin it starts true, and hiding the skin
    // makes the two differ.
    skinInitialState = epic && visible;
    skinButtonsShown = epic;
    for (const auto* part : {&backEpic, &counterEpic, &tapeEpic, &tapeSmallEpic})
        GOU::setActive(*part, epic);
    if (Engine::Text* name = nameTextEpic.get()) name->gameObject().SetActive(epic);
    // Without the manager a default value stands in, so the texts are still filled.
    const ValueMult income =
        _creatureManager ? _creatureManager->getIncomeOfWorld(_evoLevel, _branch, 0) : ValueMult{};
    GOU::setText(incomeText, Utils::RoundNumber(income.value) + "/" + Localizator::GetLoc("sys_sec"));
    GOU::setText(multTextEpic, fmt::format("x{}", income.mult));
    if (Engine::Text* info = infoText.get()) {
        info->gameObject().SetActive(!epic);
        info->setText(Localizator::GetLoc("collections_infocard_info"));
    }
    GOU::setText(counterText, std::to_string(owned));
    refreshPicture();
    GOU::setActive(counter, false);
}

// The plain name always uses the base creature, while the picture and the epic name follow the
// skin's visibility in the save.
void UIInfoCardWidget::refreshPicture() {
    const SkinModel* skin = _data ? _data->skins.getItem(_evoLevel, _branch) : nullptr;
    const bool shown = skin && skin->visible;
    if (Engine::Image* image = evoImg.get())
        image->setSprite(Utils::GetCreatureImage(_evoLevel, shown, _branch));
    GOU::setText(nameText, Utils::GetCreatureName(_evoLevel, false, _branch));
    GOU::setText(nameTextEpic, Utils::GetCreatureName(_evoLevel, shown, _branch));
}

void UIInfoCardWidget::setSkinVisible(bool inVisible) {
    GOU::setActive(skinHideButton, inVisible);
    GOU::setActive(skinShowButton, !inVisible);
    // The record changes before the redraw, because refreshPicture reads the visibility from it.
    if (SkinModel* skin = _data ? _data->skins.getItem(_evoLevel, _branch) : nullptr)
        skin->visible = inVisible;
    refreshPicture();
}

void UIInfoCardWidget::OnSkinHidePressed() {
    setSkinVisible(false);
}

void UIInfoCardWidget::OnSkinShowPressed() {
    setSkinVisible(true);
}

void UIInfoCardWidget::Hide() {
    const SkinModel* skin = _data ? _data->skins.getItem(_evoLevel, _branch) : nullptr;
    // Hiding and showing again ends at the starting state and skips the board. Updating that state
    // keeps a second Hide from refreshing the board again.
    if (skin && skinButtonsShown && skin->visible != skinInitialState) {
        skinInitialState = skin->visible;
        if (GameController* board = GameController::instance) board->refreshMobSkin(_evoLevel, _branch);
    }
    gameObject().SetActive(false);
}
