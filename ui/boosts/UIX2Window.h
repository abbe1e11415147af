#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

// The x2 income window: two hours of double income for a video, four for gems, up to eight hours.
class UIX2Window : public UIBaseWindow {
public:
    static constexpr float FULL_SECONDS = 28800.0f;  // the buttons close at eight hours left
    static constexpr int GEM_HOURS = 4;
    static constexpr int VIDEO_HOURS = 2;

    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Text> gemCostText;
    Engine::Ref<Engine::Text> infoWatchText;
    Engine::Ref<Engine::Text> infoGemsText;
    Engine::Ref<Engine::Button> watchButton;
    Engine::Ref<Engine::Button> gemsButton;
    int gemCost = 0;  // gems, set in the scene

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OnAdButtonPressed();
    void OnGemsButtonPressed();
};
