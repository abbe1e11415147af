#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The reward for opening the game from a shared link: a day of doubled income, taken once.
class UIMessageGetRewardShareLink : public UIBaseWindow {
public:
    static constexpr int REWARD_HOURS = 24;

    Engine::Ref<Engine::Text> x2InfoText;

    // Says how long the doubled income lasts, then opens as every window does.
    void OnEnable() override;
    // Adds the day to the x2 boost (no cap) and marks the reward taken.
    void OnGetRewardClick();
};
