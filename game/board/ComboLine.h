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

    // One tap of a board creature; a bar on cooldown takes none.
    void addTap(CreatureMover& inMover);
};
