#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The share reward: five minutes of income in coins.
class UIMessageGetReward : public UIBaseWindow {
public:
    Engine::Ref<Engine::Text> rewardText;
    Engine::Ref<Engine::GameObject> coinsImage;  // where the coins fly from
    float rewardVal = 0.0f;

    // Shows the coins on offer, then opens.
    void Init(float rewardValue);
    // Grants the coins, then closes.
    void OnGetRewardClick();
};
