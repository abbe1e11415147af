#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The offer to end the merger's cooldown, for gems or a video.
class UIMergerSpeedup : public UIBaseWindow {
public:
    int gemPrice = 0;  // set in the scene
    Engine::Ref<Engine::Text> gemPriceText;

    void Start() override;
    void OnSpeedupGemsPressed();
    void OnSpeedupAdPressed();
};
