#pragma once

#include "features/rewards/RewardType.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The video offer: five minutes of income or a few gems, drawn when the player says yes.
class UIVideoOffer : public UIBaseWindow {
public:
    static constexpr float COINS_CHANCE_FROM = 0.4f;  // a draw at or above it pays coins
    static constexpr float INCOME_SECONDS = 300.0f;

    Engine::Ref<Engine::Text> coinsText;
    Engine::Ref<Engine::Text> gemsText;
    int gemsMin = 0;  // set in the scene
    int gemsMax = 0;  // set in the scene
    RewardType rewardType = RewardType::none;
    float rewardValue = 0.0f;

    void OnEnable() override;
    void OnYesPressed();
    void OnNoPressed();
    // The HUD's button goes with the window.
    void CloseWindow();
};
