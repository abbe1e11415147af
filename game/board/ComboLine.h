#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CreatureMover;
class GameController;

// The tap combo bar of the HUD: taps fill it, a full bar doubles the income of the world on screen for a
// while and then drains on cooldown.
class ComboLine : public Engine::Component {
public:
    int comboMaxTaps = 10;
    float comboEvosTapped = 0.0f;
    bool isOnCooldown = false;
    GameController* _gameController = nullptr;
    Engine::Ref<CreatureMover> lastMover;

    static constexpr float TAP_FILL = 0.9f;
    static constexpr float DRAIN = 0.05f;
    static constexpr float DRAIN_ON_COOLDOWN = 0.02f;
    static constexpr int QUEST_COMBO = 4;

    void Start() override;
    // Drains the bar and pays a full one out, once per fixed step.
    void FixedUpdate() override;

    // One tap of a board creature; a bar on cooldown takes none.
    void addTap(CreatureMover& inMover);
    // Taps a full bar needs with the combo upgrade.
    int tapsNeeded() const;

private:
    void rewardFullBar();
};
