#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The world reset window: the collected gold DNA becomes a lasting income bonus and the worlds restart,
// after a confirmation.
class UIResetWorld : public UIBaseWindow {
public:
    Engine::Ref<Engine::Text> goldDNAActiveText;
    Engine::Ref<Engine::Text> goldDNAIncomeBonusText;
    Engine::Ref<Engine::Text> goldDNAIncomeInfoText;
    Engine::Ref<Engine::Button> resetButton;
    Engine::Ref<Engine::Text> goldDNAText;
    Engine::Ref<Engine::GameObject> confirmPanel;
    Engine::Ref<Engine::Text> worldResetsText;

    void OnEnable() override;

    void RefreshWindow();
    void ShowConfirmation();
    void HideConfirmation();
    // The confirm button.
    void OnWorldReset();
};
