#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The reward offered after the first interstitial of a session.
class UIInterstitialReward : public UIBaseWindow {
public:
    Engine::Ref<Engine::Text> rewardText;

    void OnEnable() override;
    void OnGetButtonPressed();
};
