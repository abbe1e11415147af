/*
 * Builds the creature shop's list once and then only redraws it. AddWidgets makes a row for each
 * level and gives it its number; the rows decide for themselves, in RefreshWidget, whether they
 * are shown. OnEnable and the branch tabs lead to RefreshWidgets, which also jumps to the newest
 * creature when the record's newCreatureUnlocked flag is set. Closing the shop marks the unlocked
 * creatures as seen and saves the record.
 */
#include "ui/shops/UIBuyEvo.h"

#include <string>

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIBuyEvoWidget.h"
#include "ui/shops/UIEraDividerWidget.h"

using Vellicor::Models::PersistentData;

const Vellicor::Bean::BeanTable& UIBuyEvo::beanTable() {
    // The table is built on the first call and shared by later ones. Listing _data here is what
    // lets it be injected; until then record() falls back.
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIBuyEvo>().inject(&UIBuyEvo::_data).base<UIBaseWindow>();
    return table;
}

PersistentData* UIBuyEvo::record() const {
    if (_data) return _data.get();
    // Before the board registered the scene's beans (a window opened in the build), the live record.
    return PersistentDataManager::Instance().get();
}

void UIBuyEvo::Start() {
    AddWidgets();
}

// Meant to run once: it appends to the content without clearing it, so a second call would double
// the list.
void UIBuyEvo::AddWidgets() {
    const GameController* gc = GameController::instance;
    Engine::ScrollRect* scroll = shopContainer.get();
    Engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!gc || !content) {
        Engine::Log::error("UIBuyEvo.AddWidgets: {} is missing; bind it in the scene",
                           gc ? "the scroll view's content" : "the board controller");
        return;
    }
    Engine::Transform& parent = content->transform();
    const Engine::Vector3 at = parent.position();
    const int levels = static_cast<int>(gc->creaturesPrototype.size());
    // Entry 0 of the prototypes is no level, so 43 entries give levels 1 to 42.
    for (int level = 1; level < levels; ++level) {
        if (Vellicor::Utils::IsCreatureFirstInWorld(level)) {
            // World indexes start at 0 and era numbers at 1, so the first world's header is named
            // Era_1. It is created before the row to stand above it.
            const int era = Vellicor::Utils::getIndexEvoWorldOfCreature(level) + 1;
            Engine::GameObject& header = Engine::Object::Instantiate(eraDividerWidget, at, &parent);
            header.setName("Era_" + std::to_string(era));
            if (auto* divider = header.GetComponent<UIEraDividerWidget>()) {
                divider->evoLevel = level;
                divider->eraLevel = era;
            }
        }
        Engine::GameObject& row = Engine::Object::Instantiate(buyEvoWidget, at, &parent);
        row.setName("Row_L" + std::to_string(level));
        if (auto* widget = row.GetComponent<UIBuyEvoWidget>()) widget->evoLevel = level;
    }
    // Rows and headers need their levels before this first refresh, because their looks are
    // derived from them.
    RefreshWidgets();
}

void UIBuyEvo::RefreshWidgets() {
    Engine::ScrollRect* scroll = shopContainer.get();
    Engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    // Hidden rows must be reached as well, or a level that becomes available could not return.
    // Rows come before the scroll below because showing or hiding them changes the list's length.
    for (UIBuyEvoWidget* row : content->gameObject().GetComponentsInChildren<UIBuyEvoWidget>(true))
        row->RefreshWidget();
    PersistentData* data = record();
    if (data && data->newCreatureUnlocked) {
        // The newest creature is at the bottom: the list's length must be known before it goes there.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        scroll->setVerticalNormalizedPosition(0.0f);
        // Clearing the flag makes the jump happen once; later refreshes leave the player's scroll
        // position alone.
        data->newCreatureUnlocked = false;
    }
    for (UIEraDividerWidget* header : content->gameObject().GetComponentsInChildren<UIEraDividerWidget>(true))
        header->RefreshWidget();
}

void UIBuyEvo::OnEnable() {
    RefreshWidgets();
    if (PersistentData* data = record()) {
        // The tabs appear from the fifth unlocked world: 4 hides them, 5 shows them.
        GOU::setActive(branchSwitcherContainer, data->worldUnlocked > 4);
        OnSwitchButton(static_cast<int>(data->currentBranch));
    }
    UIBaseWindow::OnEnable();
}

void UIBuyEvo::OnSwitchButton(int buttonId) {
    // The tab of the chosen branch is locked and the others are open, so a press always asks for a
    // change.
    for (std::size_t i = 0; i < branchButtons.size(); ++i)
        if (Engine::Button* button = branchButtons[i].get())
            button->setInteractable(static_cast<int>(i) != buttonId);
    if (UIIngame* hud = GameController::hud())
        if (UIBranchSwitcher* switcher = hud->SwitcherContainer.get()) switcher->OnSwitchButton(buttonId);
    // Rows read the branch from the record, not from buttonId, so they are redrawn after the
    // switcher has had its turn.
    RefreshWidgets();
}

void UIBuyEvo::OnScrollPressed(int position) {
    Engine::ScrollRect* scroll = shopContainer.get();
    if (!scroll) return;
    // A run still in progress is stopped first; otherwise two tweens would pull the same position
    // in different directions.
    Engine::Tweens::Kill(*scroll);
    Engine::Tweens::To(
        *scroll, [scroll] { return scroll->verticalNormalizedPosition(); },
        [scroll](float value) { scroll->setVerticalNormalizedPosition(value); }, static_cast<float>(position),
        SCROLL_SECONDS);
}

void UIBuyEvo::OnDisable() {
    PersistentData* data = record();
    if (data && !Engine::Runtime::current().shuttingDown()) {
        // Every creature badge is cleared the next time the shop opens.
        data->creaturesUnlockedOld = data->creaturesUnlocked;
        // The save follows the copy so that the seen badges are part of it. During shutdown both
        // are skipped.
        data->Save(true);
    }
    UIBaseWindow::OnDisable();
}
