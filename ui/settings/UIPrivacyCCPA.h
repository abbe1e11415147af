#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

// The privacy window: the opt-out of data sharing of the publisher SDK's consent module, and links to
// the privacy policy and the terms of use.
class UIPrivacyCCPA : public UIBaseWindow {
public:
    Engine::Ref<Engine::GameObject> ccpaButton;

    void Start() override;

    // Shows the opt-out only while the consent module asks for it and the player still shares data.
    void RefreshCCPAButton();
    void OnCCPAButtonClick();
    void OnPrivacyButtonPress();
    void OnTermsButtonPress();
};
