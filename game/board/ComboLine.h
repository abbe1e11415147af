#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine

class CreatureMover;
class GameController;

// The tap combo bar of the HUD: taps fill it, a full bar doubles the income of the world on screen for a
// while and then drains on cooldown.
class ComboLine : public Engine::Component {
public:
    using Object = Engine::Ref<Engine::GameObject>;

    // ---- scene references, bound by the scene builder ----
    Object comboPanel;
    Engine::Ref<Engine::Animator> comboPanelAnimator;
    Object comboComplete;
    Engine::Ref<Engine::Animator> comboCompleteAnimator;
    Object x2_position;  // where the x2 effect starts
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Text> comboText;  // the tap prompt
    Object comboCaptionText;              // shown with the prompt
    Engine::Ref<Engine::Text> comboProgressText;
    Object comboValue;
    Engine::Ref<Engine::Text> comboValueText;
    Engine::Ref<Engine::Animator> comboValueAnimator;

    int comboMaxTaps = 10;
    float comboEvosTapped = 0.0f;
    bool isOnCooldown = false;
    GameController* _gameController = nullptr;
    Engine::Ref<CreatureMover> lastMover;

    static constexpr float TAP_FILL = 0.9f;
    static constexpr float DRAIN = 0.05f;
    static constexpr float DRAIN_ON_COOLDOWN = 0.02f;
    static constexpr float PANEL_SHOW_FILL = 1.0f;  // the panel appears once the fill exceeds one tap
    static constexpr int QUEST_COMBO = 4;
    static constexpr float X2_FX_DELAY = 1.5f;
    static constexpr float X2_FX_SECONDS = 1.2f;

    // Takes the board controller and the animators; the panel shows only while the bar holds taps.
    void Start() override;
    // Drains the bar and pays a full one out, once per fixed step.
    void FixedUpdate() override;

    // One tap of a board creature; a bar on cooldown takes none.
    void addTap(CreatureMover& inMover);
    // Taps a full bar needs with the combo upgrade.
    int tapsNeeded() const;
    // A copy of the HUD's x2 effect flies from the bar to the x2 icon of the world on screen.
    void LaunchX2Fx();

private:
    void showOrResetPanel();
    void showProgress(float inNeeded);
    void showPrompt(bool inShown);
    void rewardFullBar();
    void showReward(float inSeconds);
};
