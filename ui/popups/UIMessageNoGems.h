#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The popup shown when a payment finds too few gems; it points at the gem vault and what it holds.
class UIMessageNoGems : public UIBaseWindow {
public:
    Engine::Ref<Engine::GameObject> boostDNAButton;
    Engine::Ref<Engine::Text> boostDNAValue;       // the gems in the vault
    Engine::Ref<Engine::Text> boostDNAValueOffer;  // what breaking it would be worth
    Engine::Ref<Engine::Text> boostDNAPriceText;   // nothing writes it

    // Shows the vault's gems, then opens as every window does.
    void OnEnable() override;
    // Closes and opens the gem vault.
    void OnDNABankPressed();
};
