#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

class GameController;
class UIIngame;

// The HUD side of a board bonus pickup: the pickup comes back once its cooldown has run out, and the
// cooldown can be ended early for gems or a video.
class UIBonusBoost : public Engine::Component {
public:
    Engine::Ref<Engine::Image> timerImg;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::GameObject> boostEntity;  // the pickup on the board
    int speedPrice = 0;                           // nothing reads it: the popup prices the speed-up
    float CooldownTime = 0.0f;                    // seconds, set in the scene
    float timeLeft = 0.0f;                        // seconds
    Engine::Ref<GameController> _gameController;

    // Hides the pickup until the first cooldown step shows it.
    void Start() override;
    // The cooldown runs once a frame, here: nothing else steps it.
    void Update() override;

    // One step of the cooldown by the frame time, then the timer's text and fill.
    void UpdateTimer();
    // The gem speed-up button: opens its popup while the pickup is away.
    void OnClick();
    // The video speed-up button: opens its popup while the pickup is away.
    void OnClickVideo();
    // The pickup was used: a full cooldown starts.
    void OnBonusUse();
    void ResetCooldownTime();
    // Ends the cooldown at once and brings the pickup back.
    void SpeedUpBonus();

private:
    GameController* controller();
    UIIngame* hud();
    bool pickupShown() const;
    void showTimer();
};
