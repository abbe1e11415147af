/*
 * Opens the policy and terms pages through the backend controller and passes the player's opt-out
 * of data sharing to the publisher SDK. The window keeps no copy of the choice: the button's state
 * is read from the SDK at start and after each press.
 */
#include "ui/settings/UIPrivacyCCPA.h"

#include "core_library/backend/BackendController.h"
#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"

void UIPrivacyCCPA::Start() {
    RefreshCCPAButton();
}

void UIPrivacyCCPA::RefreshCCPAButton() {
    Engine::PublisherSdk& publisher = Engine::SdkHost::ensure().publisher();
    const bool show = publisher.shouldShowCcpaButton();
    const Engine::CcpaPreference preference = publisher.ccpaPreference();
    if (Engine::GameObject* button = ccpaButton.get())
        button->SetActive(show && preference == Engine::CcpaPreference::Share);
    Engine::Log::info("CCPA: showCCPAButton = {}", show ? "True" : "False");
    Engine::Log::info("CCPA: {}", Engine::ccpaPreferenceName(preference));
}

void UIPrivacyCCPA::OnCCPAButtonClick() {
    Engine::SdkHost::ensure().publisher().setCcpaPreference(Engine::CcpaPreference::DoNotShare, true);
    // Reading the preference back hides the button once the SDK no longer reports Share.
    RefreshCCPAButton();
}

void UIPrivacyCCPA::OnPrivacyButtonPress() {
    com::tamblix::backend::BackendController::Instance().openPrivacy();
}

void UIPrivacyCCPA::OnTermsButtonPress() {
    com::tamblix::backend::BackendController::Instance().openTerms();
}
