#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Button;
}

// A folding container: open it shows its content and hides its open button, closed the reverse.
class UIBonusContainerWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Button> openButton;

    void Start() override { OnOpenClick(); }
    void OnOpenClick();
    void OnCloseClick();
};
