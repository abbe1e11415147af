#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}
class UIBonusBoost;

// The popup that ends a board bonus's cooldown for gems: one gem per started two minutes left.
class UIMessageSpeedUp : public UIBaseWindow {
public:
    static constexpr float SECONDS_PER_GEM = 120.0f;

    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<UIBonusBoost> _bonusBoost;  // the bonus on offer while the popup is open
    int speedUpPrice = 0;                   // gems

    // Prices the rest of the bonus's cooldown, then opens.
    void Init(UIBonusBoost& bonusBoost);
    // Pays and ends the cooldown, or opens the no-gems popup when the gems do not reach; then closes.
    void OnBuyClicked();

    // Forgets the bonus, then closes as every window does.
    void OnDisable() override;
};
