#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// An info button that shows a panel of explanation next to it.
class UIButtonInfoWidget : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> infoPanel;
    Engine::Ref<Engine::Text> infoFrameText;

    void OnInfoShow() {
        if (Engine::GameObject* panel = infoPanel.get()) panel->SetActive(true);
    }
    void OnInfoHide() {
        if (Engine::GameObject* panel = infoPanel.get()) panel->SetActive(false);
    }
};
