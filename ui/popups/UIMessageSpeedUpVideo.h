#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}
class RewardVideoButtonWidget;

// The popup that ends a board bonus's cooldown for a video. The video button's work is bound in the
// scene; the popup's own operation only closes it.
class UIMessageSpeedUpVideo : public UIBaseWindow {
public:
    Engine::Ref<RewardVideoButtonWidget> rewardWidget;
    Engine::Ref<Engine::Text> videosNumText;  // nothing writes it

    void OnSpeedUpClicked() { Hide(); }
};
