#pragma once

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Button;
}
class UIPanelBoosters;
class UIPanelEvopedia;
class UIPanelTrophy;

// The collections window: the booster packs (tab 0), the encyclopaedia (tab 1) and the trophies (tab 2).
// It opens on the packs unless the player has none and cannot buy one.
class UICollections : public UIBaseWindow {
public:
    static constexpr int TAB_BOOSTERS = 0;
    static constexpr int TAB_EVOPEDIA = 1;
    static constexpr int TAB_TROPHIES = 2;

    Engine::Ref<UIPanelBoosters> panelBoosters;
    Engine::Ref<UIPanelEvopedia> panelEvopedia;
    Engine::Ref<UIPanelTrophy> panelTrophy;
    Engine::Ref<Engine::GameObject> icoNewEvopedia;  // new skins to look at in the encyclopaedia
    Engine::Ref<Engine::GameObject> icoNewTrophy;    // a trophy to claim
    bool showMarkerTrophies = false;  // a trophy became claimable; the next opening shows the badge
    std::array<Engine::Ref<Engine::Button>, 3> buttons;  // the tab buttons, by tab

    void OnEnable() override;
    // The tab buttons.
    void OnSwitchButton(int buttonId);

private:
    int startTab() const;
};
