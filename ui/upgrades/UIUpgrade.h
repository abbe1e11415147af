#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

// The upgrades window: a common tab of coin rows and an epic tab of gem rows (UIBuyUpgradeWidget).
class UIUpgrade : public UIBaseWindow {
public:
    using Object = Engine::Ref<Engine::GameObject>;

    Object upgradeContainer;      // the common rows
    Object upgradeContainerEpic;  // the epic rows
    Object commonButonIn;         // the common tab button's face while its tab is closed
    Object epicButtonIn;          // the epic tab button's face while its tab is closed

    // Opens on the common tab.
    void Start() override;
    void OnEnable() override;

    // Redraws every row of the open tab; rows of a hidden tab keep what they showed (their purchase
    // quotes the record afresh anyway).
    void RefreshWidgets();
    void OnCommonSelectorClick();
    void OnEpicSelectorClick();
    // The close button: saves to every storage, then hides.
    void OnHide();
    // The board's start, once its data is in place.
    void OnStartInit();

private:
    void selectTab(bool inEpic);
};
