#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Image;
}

// The creature offer: a creature three levels below the highest, for a video.
class UICreatureOffer : public UIBaseWindow {
public:
    static constexpr int LEVELS_BELOW_MAX = 3;

    int evoLevel = 0;
    Engine::Ref<Engine::Image> evoImage;

    void OnEnable() override;
    void OnWatchPressed();
    // The HUD's button goes with the window.
    void CloseWindow();
};
