/*
 * Switches the upgrades window between its two tabs and has the rows redrawn through
 * RefreshWidgets() on opening, on each tab change, after a purchase and at the board's start,
 * while closing it by its button saves the record.
 */
#include "ui/upgrades/UIUpgrade.h"

#include "game/board/GOU.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "ui/upgrades/UIBuyUpgradeWidget.h"

void UIUpgrade::Start() {
    UIBaseWindow::Start();
    selectTab(false);
}

void UIUpgrade::OnEnable() {
    RefreshWidgets();
    UIBaseWindow::OnEnable();
}

void UIUpgrade::RefreshWidgets() {
    for (const Object* container : {&upgradeContainer, &upgradeContainerEpic})
        if (Engine::GameObject* rows = container->get())
            for (UIBuyUpgradeWidget* row : rows->GetComponentsInChildren<UIBuyUpgradeWidget>()) {
                // RefreshWidget() sets the flag again from its quote; if it returns early for want
                // of a record or board, the row stays marked as not complete.
                row->upgradeComplete = false;
                row->RefreshWidget();
            }
}

void UIUpgrade::OnCommonSelectorClick() {
    selectTab(false);
}

void UIUpgrade::OnEpicSelectorClick() {
    selectTab(true);
}

void UIUpgrade::selectTab(bool inEpic) {
    GOU::setActive(upgradeContainer, !inEpic);
    GOU::setActive(upgradeContainerEpic, inEpic);
    GOU::setActive(commonButonIn, inEpic);
    GOU::setActive(epicButtonIn, !inEpic);
    // The tab just shown was skipped by every refresh while it was hidden.
    RefreshWidgets();
}

void UIUpgrade::OnHide() {
    if (const auto data = PersistentDataManager::Instance()) data->Save(false);
    Hide();
}

void UIUpgrade::OnStartInit() {
    RefreshWidgets();
}
